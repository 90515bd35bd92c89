/*
 * Keeps a control and its label side by side, with either one leading. `PlaceBesideLabel` puts the
 * control to the right of a label that is already placed, and `OnBoundsChanged` puts the label to
 * the left of a control whose bounds have changed. Both use `Gap`, so the distance is the same in
 * both directions.
 */
#include "controls/options/captioned_control.h"

#include "controls/options/group_box.h"
#include "ui/elements/placement_utils.h"
#include "ui/look_and_feel.h"
#include "ui/text/text.h"

namespace Quendry {

double CaptionedControl::GetCaptionSpacing(const Ref<FontDef>& font) {
  return font ? font->Height() : 0;
}

void CaptionedControl::PlaceWithCaption(const Ref<Text>& label,
                                        std::optional<double> captionSpacing) {
  if (_label && _label != label) _label->Purge();
  _label = label;
  if (!label) return;
  if (label->Parent() != Parent()) SetParent(label->Parent());
  _captionSpacing = captionSpacing;
  PlaceBesideLabel();
}

void CaptionedControl::PlaceCaption(double x, double y, int z) {
  if (_label) {
    _label->Place(x, y, z);
    PlaceBesideLabel();
  } else {
    Place(x, y, z);
  }
}

void CaptionedControl::PlaceBesideLabel() {
  const double y = RectUtils::Centered(Height(), _label->Y(), _label->Height());
  // A control taller than its label can centre to a negative y; -3, for example, becomes 0.
  Place(_label->Bounds().Right() + Gap(), std::max(0.0, y), _label->Z());
}

void CaptionedControl::PlaceInGroupBox(GroupBox& box, const Ref<TextResource>& caption) {
  _label = box.AutoPlaceWithCaption(this, caption, Gap(), GroupBoxSpacing);
}

double CaptionedControl::Gap() const {
  // A stored 0 is used as it is; only a missing value falls back on the font.
  return _captionSpacing.value_or(GetCaptionSpacing(Font()));
}

Color CaptionedControl::TextColorFor(bool active) {
  return active ? LookAndFeel::Colors::TextAndCaptions::GetColor()
                : LookAndFeel::Colors::TextAndCaptions::Disabled();
}

void CaptionedControl::SetVisible(bool visible) {
  NativeControl::SetVisible(visible);
  if (_label) _label->SetVisible(visible);
}

void CaptionedControl::SetRolloverHelp(const Ref<TextResource>& help) {
  NativeControl::SetRolloverHelp(help);
  if (_label) _label->SetRolloverHelp(help);
}

void CaptionedControl::OnBoundsChanged() {
  NativeControl::OnBoundsChanged();
  if (!_label) return;
  // With the control at 100, a label 40 wide and a gap of 12, the label starts at 48.
  _label->Place(X() - _label->Width() - Gap(),
                RectUtils::Centered(_label->Height(), Y(), Height()));
}

void CaptionedControl::Purge() {
  NativeControl::Purge();
  // The member is emptied first, so nothing called during the label's purge finds it here.
  if (const Ref<Text> label = std::exchange(_label, nullptr)) label->Purge();
}

}  // namespace Quendry
