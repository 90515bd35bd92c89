/*
 * Joins a sprite to the `NativeText` beneath it, which holds the characters, font, colours and
 * layout. This class itself keeps the original value, the upper-case switch and the highlight box.
 * Changes of value, font, width, justification or padding are handed down and followed by
 * `Rebuild`, which copies the new size to the sprite. `Init` creates the native object that the
 * other calls forward to, so it has to come first.
 */
#include "ui/text/text.h"

#include "engine/graphics/image_graphic.h"
#include "engine/system/locale.h"
#include "ui/text/native_text.h"
#include "ui/views/view.h"
#include "ui/widgets/highlight_box.h"

namespace Quendry {
namespace {

constexpr double HighlightThickness = 2;

}  // namespace

// The sprite is set up first because its scene object becomes the parent of the native text. The
// default font is filled in before the emoji test, so a default emoji font also overrides a colour
// that was passed in.
void Text::Init(View& view, Ref<TextResource> text, Ref<FontDef> font, std::optional<Color> color) {
  NativeSprite::Init(view, CreateImage());
  SetBackColor(Colors::Transparent);

  if (!font) font = view.DefaultFont();
  if (font && font->IsEmoji()) color = Colors::White;
  _native = Make<NativeText>(SceneObject());
  _native->SetFontDef(font);
  _native->SetTextColor(color.value_or(view.DefaultFontColor()));
  // The rebuild is forced because a new native text is empty: an empty value would otherwise
  // compare equal and the sprite would never take its size.
  SetValue(std::move(text), true);
}

// The text is laid out twice, first without a limit and then with `maxWidth`.
void Text::Init(View& view, Ref<TextResource> text, double maxWidth, TextJustify justify,
                Ref<FontDef> font, std::optional<Color> color) {
  Init(view, std::move(text), std::move(font), color);
  SetMaxWidth(maxWidth, justify);
}

void Text::SetValue(Ref<TextResource> value, bool forceRebuild) {
  _value = value ? std::move(value) : TextResource::Empty();
  std::string shown = _caps ? Engine::Locale::ToUpper(_value->Text()) : _value->Text();
  // The comparison uses the text as shown. With caps on, going from "abc" to "ABC" skips the
  // layout, yet `_value` already holds the new resource.
  if (!forceRebuild && shown == _native->GetText()) return;
  _native->SetText(std::move(shown));
  Rebuild();
}

void Text::SetCaps(bool caps) {
  _caps = caps;
  SetValue(_value, false);
}

Ref<FontDef> Text::Font() const {
  return _native->GetFontDef();
}

// An emoji font turns the text white here, since `SetColor` refuses changes while such a font is
// set. The shadow follows the new font too, through `SetFontDef`.
void Text::SetFont(const Ref<FontDef>& font) {
  if (!font || !font->Font() || font == Font()) return;
  if (font->IsEmoji()) _native->SetTextColor(Colors::White);
  _native->SetFontDef(font);
  Rebuild();
}

Color Text::GetColor() const {
  return _native->TextColor();
}

void Text::SetColor(Color color) {
  const Ref<FontDef> font = Font();
  if (font && font->Font() && !font->IsEmoji()) _native->SetTextColor(color);
}

// The background is set even when the font makes the text colour be ignored.
void Text::SetColor(Color color, Color background) {
  SetColor(color);
  SetBackColor(background);
}

void Text::SetMaxWidth(double maxWidth, TextJustify justify) {
  _native->SetMaxWidth(maxWidth, justify);
  Rebuild();
}

void Text::SetMaxWidth(double maxWidth, bool center) {
  _native->SetMaxWidth(maxWidth, center);
  Rebuild();
}

TextJustify Text::GetTextJustify() const {
  return _native->GetTextJustify();
}

void Text::SetTextJustify(TextJustify justify) {
  _native->SetTextJustify(justify);
  Rebuild();
}

Padding Text::GetPadding() const {
  return _native->GetPadding();
}

void Text::SetPadding(const Padding& padding) {
  // The stored padding is in whole units, so a fractional one can differ from it and lay the text
  // out again each time it is set.
  if (padding == GetPadding()) return;
  _native->SetPadding(padding);
  Rebuild();
}

TextWrapping Text::GetTextWrapping() const {
  return _native->GetTextWrapping();
}
void Text::SetTextWrapping(TextWrapping wrapping) {
  _native->SetTextWrapping(wrapping);
}
bool Text::SupportRichText() const {
  return _native->SupportRichText();
}
void Text::SetSupportRichText(bool supports) {
  _native->SetSupportRichText(supports);
}

void Text::Rebuild() {
  _native->RebuildLayout();
  SetSize(_native->GetSize());
}

const std::vector<Engine::TextLine>& Text::LineInfo() const {
  return _native->LineInfo();
}

bool Text::TextShadow() const {
  return _native->TextShadow();
}
void Text::SetTextShadow(bool shadow) {
  _native->SetTextShadow(shadow);
}
Color Text::TextShadowColor() const {
  return _native->TextShadowColor();
}
void Text::SetTextShadowColor(Color color) {
  _native->SetTextShadowColor(color);
}
bool Text::TextOutline() const {
  return _native->TextOutline();
}
void Text::SetTextOutline(bool outline) {
  _native->SetTextOutline(outline);
}
Color Text::TextOutlineColor() const {
  return _native->TextOutlineColor();
}
void Text::SetTextOutlineColor(Color color) {
  _native->SetTextOutlineColor(color);
}
Point Text::TextOutlineOffset() const {
  return _native->TextOutlineOffset();
}
void Text::SetTextOutlineOffset(Point offset) {
  _native->SetTextOutlineOffset(offset);
}

// Switching it on again keeps the existing box and its size; to fit a text that has changed,
// switch it off and on.
void Text::SetHighlight(bool highlight) {
  if (!highlight) {
    PurgeHighlight();
  } else if (const Ref<View> owner = Owner(); owner && !_highlight && !Destroyed()) {
    _highlight = Make<HighlightBox>(*owner, Width(), Height(), HighlightThickness,
                                    HighlightBoxStyle::Dotted);
    _highlight->MoveWith(this, 0, 0, 1);
  }
}

void Text::Purge() {
  NativeSprite::Purge();
  PurgeHighlight();
}

// The member is cleared before the box is purged, so a repeated call finds nothing to do.
void Text::PurgeHighlight() {
  if (const auto box = std::exchange(_highlight, nullptr)) box->Purge();
}

}  // namespace Quendry
