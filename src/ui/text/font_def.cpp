/*
 * Describes a font by face, size, style and shadow, and measures text by laying it out with the
 * text engine. The `Init` overloads end in the first, taking what they are not given from the font
 * passed in. Measuring goes through `LayOut`, which turns the description into an engine style by
 * `ApplyTo`. Height, space width and line spacing are worked out on first use and then kept.
 */
#include "ui/text/font_def.h"

#include "engine/text/text_layout.h"
#include "resources/font_resource.h"
#include "resources/text_resource.h"

namespace Quendry {
namespace {

std::shared_ptr<const Engine::TextLayout> LayOut(const FontDef& font, std::string_view text,
                                                 double maxWidth) {
  Engine::TextStyle style;
  font.ApplyTo(style);
  return Engine::LayOutText(text, style, maxWidth);
}

}  // namespace

const Ref<FontDef>& FontDef::AvenirHeavy18() {
  // Made on the first call and shared by all later callers, like the other named fonts here, so a
  // change to it would reach them all.
  static const auto font = Make<FontDef>(FontResource::AvenirHeavy(), 18);
  return font;
}

const Ref<FontDef>& FontDef::AvenirMedium18() {
  static const auto font = Make<FontDef>(FontResource::AvenirHeavy(), 18);
  return font;
}

const Ref<FontDef>& FontDef::ItcStone14() {
  static const auto font = Make<FontDef>(FontResource::ItcStone(), 14);
  return font;
}

const Ref<FontDef>& FontDef::ItcStone16B() {
  static const auto font = Make<FontDef>(FontResource::ItcStone(), 16, FontDefStyles::Bold);
  return font;
}

const Ref<FontDef>& FontDef::ItcStone18() {
  static const auto font = Make<FontDef>(FontResource::ItcStone(), 18);
  return font;
}

const Ref<FontDef>& FontDef::ItcStone18B() {
  static const auto font = Make<FontDef>(FontResource::ItcStone(), 18, FontDefStyles::Bold);
  return font;
}

const Ref<FontDef>& FontDef::ItcStone28B() {
  static const auto font = Make<FontDef>(FontResource::ItcStone(), 28, FontDefStyles::Bold);
  return font;
}

const Ref<FontDef>& FontDef::ItcStone36B() {
  static const auto font = Make<FontDef>(FontResource::ItcStone(), 36, FontDefStyles::Bold);
  return font;
}

const std::string& FontDef::Ascii() {
  static const std::string ascii = [] {
    std::string characters;
    // Gives 94 characters, codes 33 to 126; the space is not among them.
    for (char character = '!'; character <= '~'; ++character) characters += character;
    return characters;
  }();
  return ascii;
}

void FontDef::Init(Ref<IFontResource> font, int size, FontDefStyles style, bool textShadow) {
  _font = std::move(font);
  _size = size;
  _style = style;
  _textShadow = textShadow;
}

void FontDef::Init(const Ref<OsFontResource>& font, FontDefStyles style, bool textShadow) {
  Init(font, font->GetSize(), style, textShadow);
}

void FontDef::Init(const Ref<FontDef>& font, int size, FontDefStyles style) {
  Init(font->_font, size, style, font->_textShadow);
}

void FontDef::Init(const Ref<FontDef>& font, int size) {
  Init(font, size, font->_style);
}

void FontDef::Init(const Ref<FontDef>& font, FontDefStyles style) {
  Init(font, font->_size, style);
}

bool FontDef::IsOsFont() const {
  return _font.Is<OsFontResource>();
}

bool FontDef::IsEmoji() const {
  return _font == FontResource::Emoji();
}

Size FontDef::MeasureString(std::string_view text, double maxWidth, TextJustify) const {
  const auto layout = LayOut(*this, text, maxWidth);
  // A `maxWidth` of 0 or more comes back as the width, however narrow the text; a negative one
  // gives the width of the layout.
  return {maxWidth >= 0 ? maxWidth : layout->Width(),
          layout->Height() + (IsOsFont() ? LineSpacing() : 0)};
}

Size FontDef::MeasureString(const Ref<TextResource>& text, double maxWidth,
                            TextJustify justify) const {
  return MeasureString((text ? text : TextResource::Empty())->Text(), maxWidth, justify);
}

int FontDef::GetLineCount(std::string_view text, double maxWidth, TextJustify) const {
  return static_cast<int>(LayOut(*this, text, maxWidth)->Lines().size());
}

double FontDef::Height() const {
  if (!_height) _height = MeasureString(Ascii()).Height;
  return *_height;
}

double FontDef::SpaceWidth() const {
  if (!_spaceWidth) _spaceWidth = MeasureString(" ").Width;
  return *_spaceWidth;
}

double FontDef::LineSpacing() const {
  // Calls `LayOut` directly, because `MeasureString` asks for this value in turn for an OS font.
  // Even an empty text must yield a line here; a leading of 6 gives 3.
  if (!_lineSpacing) _lineSpacing = LayOut(*this, "", -1)->Lines().front().leading / 2;
  return *_lineSpacing;
}

double FontDef::MeasureHeight(int numLines, bool isLastLine) const {
  if (numLines < 1) return 0;
  const int last = isLastLine ? 1 : 0;
  // With a height of 20 and a spacing of 3, three lines that end the text take 60 + 3 = 63 for an
  // OS font and 60 + 2 * 3 = 66 for others. An OS font's `Height` already includes one spacing per
  // line.
  return Height() * numLines + LineSpacing() * (IsOsFont() ? last : numLines - last);
}

void FontDef::ApplyTo(Engine::TextStyle& style) const {
  // The shadow is not passed on, so it does not affect measurements.
  style.face = _font ? _font->FontSource() : nullptr;
  style.size = _size;
  style.bold = HasStyle(FontDefStyles::Bold);
  style.italic = HasStyle(FontDefStyles::Italic);
}

}  // namespace Quendry
