#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/text_layout.h"
#include "resources/text_resource.h"
#include "ui/elements/native_sprite.h"
#include "ui/text/font_def.h"
#include "ui/text/text_justify.h"

namespace Quendry {

class HighlightBox;
class NativeText;

/// A sprite that shows one text in one font, and takes the text's size as soon as anything that
/// affects it is changed. Its `BackColor` fills its whole rectangle, padding included.
class Text : public NativeSprite {
 public:
  static constexpr const char* LineFeed = "\r\n";

  struct Markers {
    const char* On;
    const char* Off;
  };
  struct HtmlTag {
    static constexpr Markers Italic{"<i>", "</i>"};
    static constexpr Markers Bold{"<b>", "</b>"};
    static constexpr Markers Super{"<sup>", "</sup>"};
  };
  static constexpr Markers SubBox{"[+] ", "[-] "};
  struct Checkmark {
    static constexpr const char* Correct = "/+/ ";
    static constexpr const char* Incorrect = "/-/ ";
  };

  /// Without a font or a colour it takes the view's default.
  void Init(View& view, Ref<TextResource> text, Ref<FontDef> font = nullptr,
            std::optional<Color> color = {});
  /// The same, followed by `SetMaxWidth`.
  void Init(View& view, Ref<TextResource> text, double maxWidth, TextJustify justify,
            Ref<FontDef> font = nullptr, std::optional<Color> color = {});

  /// Never null: a null value stands for the empty text.
  virtual const Ref<TextResource>& Value() const { return _value; }
  virtual void SetValue(Ref<TextResource> value) { SetValue(std::move(value), false); }
  /// Without `forceRebuild`, a value that reads the same as the last leaves the layout as it is.
  void SetValue(Ref<TextResource> value, bool forceRebuild);
  /// The value's text, in its own case whatever `Caps` says.
  std::string ToString() const { return _value->Text(); }

  /// Whether it is shown in upper case.
  bool Caps() const { return _caps; }
  void SetCaps(bool caps);

  Ref<FontDef> Font() const;
  /// Ignores null and a description without a face.
  void SetFont(const Ref<FontDef>& font);

  Color GetColor() const override;
  /// Ignored without a font, and in the emoji font, which is always white.
  void SetColor(Color color) override;
  void SetColor(Color color, Color background);

  /// A width that is not negative becomes the element's width, and the text wraps inside it.
  void SetMaxWidth(double maxWidth, TextJustify justify);
  void SetMaxWidth(double maxWidth, bool center);
  TextJustify GetTextJustify() const;
  void SetTextJustify(TextJustify justify);
  Padding GetPadding() const;
  void SetPadding(const Padding& padding);

  /// The size follows these two only at the next rebuild.
  TextWrapping GetTextWrapping() const;
  void SetTextWrapping(TextWrapping wrapping);
  bool SupportRichText() const;
  void SetSupportRichText(bool supports);

  /// Lays the text out anew and takes its size.
  void Rebuild();
  const std::vector<Engine::TextLine>& LineInfo() const;

  virtual bool TextShadow() const;
  virtual void SetTextShadow(bool shadow);
  Color TextShadowColor() const;
  void SetTextShadowColor(Color color);
  bool TextOutline() const;
  void SetTextOutline(bool outline);
  Color TextOutlineColor() const;
  void SetTextOutlineColor(Color color);
  Point TextOutlineOffset() const;
  void SetTextOutlineOffset(Point offset);

  /// A dotted frame of the size that the text has when it is switched on.
  virtual bool Highlight() const { return static_cast<bool>(_highlight); }
  virtual void SetHighlight(bool highlight);

  bool WantsClickSpeech() const { return _wantsClickSpeech; }
  void SetWantsClickSpeech(bool wants) { _wantsClickSpeech = wants; }

  void Purge() override;

 private:
  void PurgeHighlight();

  Ref<NativeText> _native;
  Ref<TextResource> _value = TextResource::Empty();
  Ref<HighlightBox> _highlight;
  bool _caps = false;
  bool _wantsClickSpeech = false;
};

}  // namespace Quendry
