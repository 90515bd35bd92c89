#pragma once

#include <string>
#include <vector>

#include "engine/text/text_layout.h"
#include "ui/elements/native_object.h"
#include "ui/text/font_def.h"
#include "ui/text/text_justify.h"
#include "ui/values/color.h"
#include "ui/values/geometry.h"

namespace Engine {
class TextGraphic;
}

namespace Quendry {

/// The scene object that draws a `Text`'s characters. Changes show their effect on size and lines
/// at the next `RebuildLayout`. Once its graphic is gone, setters do nothing and getters answer
/// neutral values.
class NativeText : public NativeObject {
 public:
  static constexpr Color DefaultShadowColor = Color::FromArgb(0x4C000000);

  /// Empty, centred and wrapping.
  void Init(const Ref<Engine::Node>& parent);

  std::string GetText() const;
  void SetText(std::string text);

  /// A description without a face is kept, but leaves the previous font in place.
  const Ref<FontDef>& GetFontDef() const { return _fontDef; }
  void SetFontDef(Ref<FontDef> fontDef);

  /// A width that is not negative becomes the object's width; otherwise it fits the text.
  void SetMaxWidth(double maxWidth, TextJustify justify);
  void SetMaxWidth(double maxWidth, bool center);

  TextJustify GetTextJustify() const;
  void SetTextJustify(TextJustify justify);
  /// Kept in whole units.
  Padding GetPadding() const;
  void SetPadding(const Padding& padding);
  TextWrapping GetTextWrapping() const;
  void SetTextWrapping(TextWrapping wrapping);
  bool SupportRichText() const;
  void SetSupportRichText(bool supports);

  Color TextColor() const;
  void SetTextColor(Color color);
  bool TextShadow() const;
  void SetTextShadow(bool shadow);
  Color TextShadowColor() const;
  void SetTextShadowColor(Color color);
  bool TextOutline() const;
  void SetTextOutline(bool outline);
  Color TextOutlineColor() const;
  void SetTextOutlineColor(Color color);
  Point TextOutlineOffset() const;
  void SetTextOutlineOffset(Point offset);

  /// Lays the text out at once and updates the four results below.
  void RebuildLayout();
  /// Padding included.
  Size GetSize() const { return _size; }
  int LineCount() const { return static_cast<int>(_lines.size()); }
  /// Half the gap between two lines.
  double LineSpacing() const { return _lines.empty() ? 0 : _lines.front().leading / 2; }
  const std::vector<Engine::TextLine>& LineInfo() const { return _lines; }

 private:
  Weak<Engine::TextGraphic> _graphic;
  Ref<FontDef> _fontDef;
  Padding _padding;
  double _maxWidth = -1;
  Size _size;
  std::vector<Engine::TextLine> _lines;
};

}  // namespace Quendry
