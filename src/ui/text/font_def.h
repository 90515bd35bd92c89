#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/object.h"
#include "ui/text/text_justify.h"
#include "ui/values/geometry.h"

namespace Engine {
struct TextStyle;
}

namespace Quendry {

class IFontResource;
class OsFontResource;
class TextResource;

/// Flags. `Underline` is carried but never drawn.
enum class FontDefStyles { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

constexpr FontDefStyles operator|(FontDefStyles a, FontDefStyles b) {
  return static_cast<FontDefStyles>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr FontDefStyles operator&(FontDefStyles a, FontDefStyles b) {
  return static_cast<FontDefStyles>(static_cast<int>(a) & static_cast<int>(b));
}

/// What a text is drawn and measured with: a face, a size in layout units, a style and whether it
/// casts a shadow. It never changes; variants are copies. What it measures is exactly the size that
/// a `Text` takes, and measuring needs no window.
class FontDef : public Object {
 public:
  static const Ref<FontDef>& AvenirHeavy18();
  /// In the heavy face, like `AvenirHeavy18`.
  static const Ref<FontDef>& AvenirMedium18();
  static const Ref<FontDef>& ItcStone14();
  static const Ref<FontDef>& ItcStone16B();
  static const Ref<FontDef>& ItcStone18();
  static const Ref<FontDef>& ItcStone18B();
  static const Ref<FontDef>& ItcStone28B();
  static const Ref<FontDef>& ItcStone36B();

  /// The printable characters from "!" to "~".
  static const std::string& Ascii();

  void Init(Ref<IFontResource> font, int size, FontDefStyles style = FontDefStyles::Regular,
            bool textShadow = false);
  /// At the size that the resource carries.
  void Init(const Ref<OsFontResource>& font, FontDefStyles style, bool textShadow);
  /// Copies of `font` with another size or style.
  void Init(const Ref<FontDef>& font, int size, FontDefStyles style);
  void Init(const Ref<FontDef>& font, int size);
  void Init(const Ref<FontDef>& font, FontDefStyles style);

  /// May be null.
  const Ref<IFontResource>& Font() const { return _font; }
  int GetSize() const { return _size; }
  FontDefStyles Style() const { return _style; }
  bool HasStyle(FontDefStyles flags) const { return (_style & flags) == flags; }
  /// The flags that are drawn: bold and italic.
  FontDefStyles FontStyle() const { return _style & (FontDefStyles::Bold | FontDefStyles::Italic); }
  bool TextShadow() const { return _textShadow; }
  bool IsOsFont() const;
  /// Whether the face is `FontResource::Emoji`, whose characters have colours of their own.
  bool IsEmoji() const;

  /// With a `maxWidth` that is not negative the text wraps, and the result has that width.
  Size MeasureString(std::string_view text, double maxWidth = -1,
                     TextJustify justify = TextJustify::Left) const;
  /// A null resource is measured as an empty text.
  Size MeasureString(const Ref<TextResource>& text, double maxWidth = -1,
                     TextJustify justify = TextJustify::Left) const;
  int GetLineCount(std::string_view text, double maxWidth,
                   TextJustify justify = TextJustify::Left) const;

  /// The height of one line.
  double Height() const;
  double SpaceWidth() const;
  /// Half the gap between two lines.
  double LineSpacing() const;
  double MeasureHeight(int numLines, bool isLastLine) const;

  /// Puts its face, size and style into an engine style.
  void ApplyTo(Engine::TextStyle& style) const;

 private:
  Ref<IFontResource> _font;
  int _size = 0;
  FontDefStyles _style = FontDefStyles::Regular;
  bool _textShadow = false;
  mutable std::optional<double> _height;
  mutable std::optional<double> _spaceWidth;
  mutable std::optional<double> _lineSpacing;
};

}  // namespace Quendry
