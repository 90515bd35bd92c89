/*
 * Keeps a text graphic on a scene node and turns calls into changes of its style, shadow and
 * outline. The graphic is held weakly, so a method takes a live reference before touching it. The
 * font description, the padding, the width limit and the last layout are stored in this object
 * instead. Setters leave the size and the lines as they were; `RebuildLayout` combines the graphic
 * with the stored values and refreshes both. A caller therefore makes its changes, rebuilds, and
 * then reads the size.
 */
#include "ui/text/native_text.h"

#include <algorithm>

#include "engine/graphics/text_graphic.h"
#include "engine/scene/node.h"
#include "frame/logs/error.h"
#include "ui/look_and_feel.h"
#include "ui/values/engine_values.h"

namespace Quendry {
namespace {

using Engine::Effect;
using Engine::TextAlign;
using Engine::TextGraphic;
using Engine::TextStyle;

constexpr Engine::Vector2 ShadowOffset{1, 1.6};

// The style is replaced as a whole: it is copied, one field is changed and the copy is set, so the
// other fields keep their values. `Field` is deduced from both arguments, so their types must
// agree exactly.
template <class Field>
void Change(const Weak<TextGraphic>& weak, Field TextStyle::* field, Field value) {
  const Ref<TextGraphic> graphic = weak.Live();
  if (!graphic) return;
  TextStyle style = graphic->Style();
  style.*field = value;
  graphic->SetStyle(std::move(style));
}

// Shadow and outline are both an `Effect`, so a member pointer such as `&Effect::enabled` fits
// here and in `ChangeOutline`; the function called decides which of the two changes.
template <class Field>
void ChangeShadow(const Weak<TextGraphic>& weak, Field Effect::* field, Field value) {
  const Ref<TextGraphic> graphic = weak.Live();
  if (!graphic) return;
  Effect shadow = graphic->Shadow();
  shadow.*field = value;
  graphic->SetShadow(shadow);
}

template <class Field>
void ChangeOutline(const Weak<TextGraphic>& weak, Field Effect::* field, Field value) {
  const Ref<TextGraphic> graphic = weak.Live();
  if (!graphic) return;
  Effect outline = graphic->Outline();
  outline.*field = value;
  graphic->SetOutline(outline);
}

TextAlign AlignmentOf(TextJustify justify) {
  if (justify == TextJustify::Left) return TextAlign::Left;
  return justify == TextJustify::Right ? TextAlign::Right : TextAlign::Center;
}

}  // namespace

void NativeText::Init(const Ref<Engine::Node>& parent) {
  NativeObject::Init();
  SceneObject()->SetParent(parent);

  const Ref<TextGraphic> graphic = SceneObject()->Add<TextGraphic>();
  graphic->SetStyle({.align = TextAlign::Center});
  // Colour and offset are prepared here, while `SetFontDef` switches the shadow on or off later.
  graphic->SetShadow({.color = ToNative(DefaultShadowColor), .offset = ShadowOffset});
  graphic->SetOutline({.color = ToNative(LookAndFeel::Colors::TextAndCaptions::Highlighting())});
  _graphic = graphic;
}

std::string NativeText::GetText() const {
  const auto graphic = _graphic.Live();
  return graphic ? graphic->GetText() : std::string();
}

void NativeText::SetText(std::string text) {
  if (const auto graphic = _graphic.Live()) graphic->SetText(std::move(text));
}

// The description is stored before the checks, so `GetFontDef` returns it even if nothing could be
// applied. Applying starts from the current style, which carries over what `ApplyTo` does not set.
// The font's own shadow setting comes last and replaces an earlier `SetTextShadow`.
void NativeText::SetFontDef(Ref<FontDef> fontDef) {
  _fontDef = std::move(fontDef);
  const auto graphic = _graphic.Live();
  if (!graphic || !_fontDef || !_fontDef->Font()) return;

  TextStyle style = graphic->Style();
  _fontDef->ApplyTo(style);
  graphic->SetStyle(std::move(style));
  SetTextShadow(_fontDef->TextShadow());
}

// The width is only stored, but the justification goes to the graphic at once.
void NativeText::SetMaxWidth(double maxWidth, TextJustify justify) {
  _maxWidth = maxWidth;
  SetTextJustify(justify);
}

void NativeText::SetMaxWidth(double maxWidth, bool center) {
  SetMaxWidth(maxWidth, center ? TextJustify::Center : TextJustify::Left);
}

TextJustify NativeText::GetTextJustify() const {
  const auto graphic = _graphic.Live();
  const TextAlign align = graphic ? graphic->Style().align : TextAlign::Center;
  if (align == TextAlign::Left) return TextJustify::Left;
  return align == TextAlign::Right ? TextJustify::Right : TextJustify::Center;
}

void NativeText::SetTextJustify(TextJustify justify) {
  Change(_graphic, &TextStyle::align, AlignmentOf(justify));
}

// The padding is stored here, not in the graphic; the check is there only to answer neutrally once
// the graphic is gone.
Padding NativeText::GetPadding() const {
  return _graphic.Live() ? _padding : Padding::Empty;
}

void NativeText::SetPadding(const Padding& padding) {
  _padding = padding.RectOffset();
}

TextWrapping NativeText::GetTextWrapping() const {
  const auto graphic = _graphic.Live();
  return !graphic || graphic->Wraps() ? TextWrapping::Wrap : TextWrapping::NoWrap;
}

void NativeText::SetTextWrapping(TextWrapping wrapping) {
  if (const auto graphic = _graphic.Live()) graphic->SetWraps(wrapping == TextWrapping::Wrap);
}

bool NativeText::SupportRichText() const {
  const auto graphic = _graphic.Live();
  return graphic && graphic->Style().markup;
}

void NativeText::SetSupportRichText(bool supports) {
  Change(_graphic, &TextStyle::markup, supports);
}

Color NativeText::TextColor() const {
  const auto graphic = _graphic.Live();
  return graphic ? FromNative(graphic->GetColor()) : Colors::Transparent;
}

void NativeText::SetTextColor(Color color) {
  if (const auto graphic = _graphic.Live()) graphic->SetColor(ToNative(color));
}

bool NativeText::TextShadow() const {
  const auto graphic = _graphic.Live();
  return graphic && graphic->Shadow().enabled;
}

void NativeText::SetTextShadow(bool shadow) {
  ChangeShadow(_graphic, &Effect::enabled, shadow);
}

Color NativeText::TextShadowColor() const {
  const auto graphic = _graphic.Live();
  return graphic ? FromNative(graphic->Shadow().color) : DefaultShadowColor;
}

void NativeText::SetTextShadowColor(Color color) {
  ChangeShadow(_graphic, &Effect::color, ToNative(color));
}

bool NativeText::TextOutline() const {
  const auto graphic = _graphic.Live();
  return graphic && graphic->Outline().enabled;
}

void NativeText::SetTextOutline(bool outline) {
  ChangeOutline(_graphic, &Effect::enabled, outline);
}

Color NativeText::TextOutlineColor() const {
  const auto graphic = _graphic.Live();
  return graphic ? FromNative(graphic->Outline().color) : Colors::Transparent;
}

void NativeText::SetTextOutlineColor(Color color) {
  ChangeOutline(_graphic, &Effect::color, ToNative(color));
}

Point NativeText::TextOutlineOffset() const {
  const auto graphic = _graphic.Live();
  return graphic ? ToPoint(graphic->Outline().offset) : Point::Zero;
}

void NativeText::SetTextOutlineOffset(Point offset) {
  ChangeOutline(_graphic, &Effect::offset, ToNative(offset));
}

// Without a graphic the size and lines of the last successful layout stay in place.
void NativeText::RebuildLayout() {
  const auto graphic = _graphic.Live();
  if (!graphic) {
    Error::WriteLine("NativeText.RebuildLayout failed!");
    return;
  }

  // Zero is a real limit; only a negative width means "fit the text". With a limit of 200 and 20
  // of horizontal padding the text gets 180; with a limit of 10 it gets 0 rather than -10.
  const double textWidth = _maxWidth >= 0 ? std::max(0.0, _maxWidth - _padding.Width())
                                          : graphic->PreferredExtent(Engine::Axis::Horizontal);
  Engine::Node& node = *SceneObject();
  node.SetPosition({_padding.Left, _padding.Top});
  // The width has to be set before the layout is taken, because the height and the line breaks
  // follow from it.
  node.SetExtent(Engine::Axis::Horizontal, textWidth);
  const auto layout = graphic->Layout();
  node.SetExtent(Engine::Axis::Vertical, layout->Height());

  _lines = layout->Lines();
  // With a limit the width is the limit itself, even where the padding is wider. Without one, a
  // text of 150 with 20 of padding gives 170.
  _size = {_maxWidth >= 0 ? _maxWidth : textWidth + _padding.Width(),
           layout->Height() + _padding.Height()};
  // `LineSpacing` reads `_lines`, so they must be updated before this. A leading of 4 on the first
  // line adds 2 to the height, and a layout without lines adds nothing.
  if (_fontDef && _fontDef->IsOsFont()) _size.Height += LineSpacing();
}

}  // namespace Quendry
