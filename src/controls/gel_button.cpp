#include "controls/gel_button.h"

#include <stdexcept>

#include "controls/fill_image.h"
#include "resources/embedded.h"
#include "resources/gel_button_resource.h"
#include "ui/elements/icon_cell.h"
#include "ui/look_and_feel.h"

namespace Quendry {
namespace {

constexpr double ArrowOpacity = 0.75;

struct StyleInfo {
  Size size;
  double inset;
  Ref<FontDef> font;
  Ref<GelButtonResource> resource;
};

StyleInfo GetStyleInfo(ButtonStyle style) {
  using namespace LookAndFeel;
  switch (style) {
    case ButtonStyle::Pill:
      return {GelButton::PillSize, 3, Fonts::Buttons::Small(), Dialogs::GelButtonPill()};
    case ButtonStyle::PillMini:
      return {GelButton::PillMiniSize, 3, Fonts::Buttons::Mini(), Dialogs::GelButtonPillMini()};
    case ButtonStyle::Jellybean:
      return {GelButton::JellybeanSize, 4, Fonts::Buttons::Big(), Dialogs::GelButtonJellybean()};
  }
  throw std::out_of_range("style");
}

struct ColorInfo {
  Color fill;
  std::optional<ButtonColors> captionOverride;
};

ColorInfo GetColorInfo(GelColor color) {
  using namespace LookAndFeel::Colors;
  switch (color) {
    case GelColor::Red:
      return {OverrideRedButtonColor().value_or(ThemeRed()), OverrideRedButtonTextColor()};
    case GelColor::Yellow:
      return {OverrideYellowButtonColor().value_or(ThemeYellow()), OverrideYellowButtonTextColor()};
    case GelColor::Green:
      return {OverrideGreenButtonColor().value_or(ThemeGreen()), OverrideGreenButtonTextColor()};
    case GelColor::Blue:
      return {OverrideBlueButtonColor().value_or(ThemeBlue()), OverrideBlueButtonTextColor()};
  }
  throw std::out_of_range("color");
}

}  // namespace

void GelButton::Init(View& view, const Ref<GelButtonResource>& resource, GelColor color,
                     ButtonStyle style, const Ref<TextResource>& caption) {
  const StyleInfo shape = GetStyleInfo(style);
  const ColorInfo colors = GetColorInfo(color);

  Button::Init(view, shape.size, resource->Fill());
  SetHighlightInfo(resource->Highlight());
  SetHighlightArea(Rect(shape.size).InflateRect(-shape.inset));
  SetBackColor(colors.fill);
  if (resource->Border()) {
    AddFillImage(*this, "border", *resource->Border(), LookAndFeel::Colors::GelBorder());
  }
  if (!caption || caption->Text().empty()) return;

  const bool shadow = LookAndFeel::Dialogs::GelButtonCaptionShadows();
  SetFittedCaption(Make<ButtonCaption>(
      caption, shape.font, colors.captionOverride.value_or(LookAndFeel::Colors::GelCaption()),
      shadow ? CaptionShadow::True : CaptionShadow::False));
}

void GelButton::Init(View& view, GelColor color, ButtonStyle style,
                     const Ref<TextResource>& caption) {
  Init(view, GetStyleInfo(style).resource, color, style, caption);
}

void GelButton::Init(View& view, GelColor color, ButtonStyle style, const Ref<SpriteResource>& icon,
                     std::optional<Rect> iconBounds) {
  Init(view, color, style, TextResource::Empty());
  SetIcon(icon, iconBounds.value_or(HighlightArea().value()), 1);
}

void GelButton::Init(View& view, GelColor color, ButtonStyle style, GelArrow arrow) {
  Init(view, color, style, arrow == GelArrow::Left ? Embedded::IconLeft() : Embedded::IconRight());
  GetIconCell()->SetOpacity(ArrowOpacity);
}

void GelButton::SetCaptionText(const Ref<TextResource>& text) {
  const Ref<ButtonCaption> old = GetCaption().As<ButtonCaption>();
  if (!old) return;
  SetFittedCaption(
      Make<ButtonCaption>(text, old->Font(), old->GetColors(),
                          old->HasShadow() ? CaptionShadow::True : CaptionShadow::False));
}

void GelButton::SetFittedCaption(const Ref<ButtonCaption>& caption) {
  const Rect inside = HighlightArea().value_or(Rect(GetSize()));
  caption->SetBounds(inside);
  caption->SetMaxWidth(inside.Width);
  caption->SetScaleToFit(true);
  SetButtonCaption(caption);
}

}  // namespace Quendry
