/*
 * Gives a caption one text colour and optionally one background colour per button state. It only
 * stores the sets and applies a starting colour; `Button::SetCaptionState` later picks from them.
 */
#include "controls/button_caption.h"

#include "base/numbers.h"

namespace Quendry {
namespace {

// Factors for each colour channel: a white caption, at 255, rests at about 242 and goes down to
// about 191.
constexpr double UpShade = 0.95;
constexpr double DownShade = 0.75;

Color Shade(Color color, double factor) {
  return Color::FromRgb(ToInt(color.R * factor), ToInt(color.G * factor), ToInt(color.B * factor));
}

}  // namespace

void ButtonCaption::Init(Ref<TextResource> text, Ref<FontDef> font) {
  Init(std::move(text), std::move(font), Colors::White, CaptionShadow::True);
}

void ButtonCaption::Init(Ref<TextResource> text, Ref<FontDef> font, Color color,
                         CaptionShadow shadow) {
  Caption::Init(std::move(text), std::move(font), color, shadow);
  _colors.emplace(Shade(color, UpShade), Shade(color, DownShade), color, Color::AccentColor(color));
}

void ButtonCaption::Init(Ref<TextResource> text, Ref<FontDef> font,
                         std::optional<ButtonColors> colors, CaptionShadow shadow) {
  Caption::Init(std::move(text), std::move(font), colors ? colors->Up : Colors::Black, shadow);
  _colors = colors;
}

Ref<ButtonCaption> ButtonCaption::FromCaption(const Ref<Caption>& caption) {
  if (!caption || caption.Is<ButtonCaption>()) return caption.As<ButtonCaption>();
  // Passing a single colour derives the shades, so the copy rests slightly darker than the
  // original and shows its exact colour on rollover.
  auto copy = Make<ButtonCaption>(caption->GetText(), caption->Font(), caption->GetColor(),
                                  CaptionShadow::False);
  copy->SetHasShadow(caption->HasShadow());
  copy->SetBounds(caption->Bounds());
  copy->SetMaxWidth(caption->MaxWidth());
  copy->SetScaleToFit(caption->ScaleToFit());
  return copy;
}

void ButtonCaption::SetBackgroundColors(std::optional<ButtonColors> colors) {
  // The set is kept for later state changes, while the base class gets just the resting colour.
  _backgroundColors = colors;
  SetBackground(colors ? colors->Up : Colors::Transparent);
}

}  // namespace Quendry
