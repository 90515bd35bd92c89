/*
 * Shows, hides and discards the sprites that mark the members of a scan group. SetHighlight picks
 * the path: a ShowAll group passes the call down to its own members, while others go to
 * AddHighlight or RemoveHighlight. The sprite lives in the member's ScanReference, where
 * MakeHighlight stores it and later calls find it again. A group that is itself marked as one stop
 * gets a single box from CreateHighlight.
 */
#include <utility>

#include "frame/logs/error.h"
#include "frame/scanning/scan_group.h"
#include "frame/scanning/scan_settings.h"
#include "frame/window/window.h"
#include "resources/embedded.h"
#include "resources/highlight_resource.h"
#include "ui/elements/sprite.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

constexpr TimeSpan FadeInTime = TimeSpan::FromMilliseconds(150);

}  // namespace

void ScanGroup::SetHighlightShape(HighlightShape shape) {
  _highlightInfo = SpriteResource::GetHighlightResource(shape);
}

void ScanGroup::Purge() {
  std::vector<Ref<NativeSprite>> highlights;
  for (ScanReference& reference : _members) {
    // Emptying the references before the first sprite is purged leaves the group with no pointer
    // to a sprite that is going away.
    if (reference.highlight) highlights.push_back(std::exchange(reference.highlight, nullptr));
  }
  for (const Ref<NativeSprite>& highlight : highlights) highlight->Purge();
  for (const Ref<IScannable>& member : List()) {
    if (const Ref<ScanGroup> group = member.As<ScanGroup>()) group->Purge();
  }
}

void ScanGroup::SetHighlight(const Ref<IScannable>& scannable, bool highlight) {
  if (!Contains(scannable)) return;
  const Ref<ScanGroup> group = scannable.As<ScanGroup>();
  if (group && group->Style() == ScanGroupStyle::ShowAll) {
    // The inner group is asked, not this one, because it holds the references of its members.
    for (const Ref<IScannable>& member : group->List()) group->SetHighlight(member, highlight);
  } else if (!highlight) {
    // Removal does not ask WantsToScan, so a member that became unwilling while lit still goes
    // dark.
    RemoveHighlight(scannable);
  } else if (scannable->WantsToScan()) {
    AddHighlight(scannable);
  }
}

void ScanGroup::AddHighlight(const Ref<IScannable>& scannable) {
  const ScanReference* known = FindReference(scannable);
  Ref<NativeSprite> highlight = known ? known->highlight : nullptr;
  if (!highlight || highlight->Destroyed()) {
    const Ref<View> owner = Owner();
    const Ref<Window> window = owner ? owner->GetWindow() : nullptr;
    if (!window) return;
    highlight = MakeHighlight(scannable, window->CurrentScanSettings().HighlightColor);
  }
  if (highlight) {
    highlight->SetVisible(true);
    // Starting from 0 makes a reused sprite fade in like a new one.
    highlight->SetOpacity(0);
    highlight->Fade(1, FadeInTime);
  }
  scannable->OnScanStateChanged(true);
}

Ref<NativeSprite> ScanGroup::MakeHighlight(const Ref<IScannable>& scannable, Color color) {
  const Ref<NativeSprite> highlight = scannable->CreateHighlight(color);
  if (!highlight) return nullptr;
  // The scannable may already have put the sprite somewhere below the owner view. Otherwise it is
  // moved there; AddHighlight has checked that Owner is not null.
  if (!OwnerContains(*highlight)) {
    if (const Ref<View> oldOwner = highlight->Owner()) oldOwner->Remove(highlight);
    Owner()->Add(highlight);
  }
  if (ScanReference* reference = FindReference(scannable)) reference->highlight = highlight;
  return highlight;
}

void ScanGroup::RemoveHighlight(const Ref<IScannable>& scannable) {
  scannable->OnScanStateChanged(false);
  ScanReference* reference = FindReference(scannable);
  if (!reference || !reference->highlight) return;
  if (_cacheHighlights) {
    reference->highlight->SetVisible(false);
  } else {
    std::exchange(reference->highlight, nullptr)->Purge();
  }
}

bool ScanGroup::OwnerContains(const NativeSprite& highlight) const {
  for (Ref<View> view = highlight.Owner(); view; view = view->Owner()) {
    if (_owner == view) return true;
  }
  return false;
}

Ref<NativeSprite> ScanGroup::CreateHighlight(Color color) {
  const Ref<NativeSprite> first = FirstScannable();
  if (!first) {
    Error::WriteLine("{} *****", List().size());
    return nullptr;
  }
  const Rect box = ActualBounds().InflateRect(_borderThickness);
  const Point origin = first->ActualBounds().Location();
  // Converts the box to the local space of the first scannable. With box.X 90, origin.X 100 and
  // ScaleX 2, area.X is -5, and a width of 220 becomes 110.
  const Rect area((box.X - origin.X) / first->ScaleX(), (box.Y - origin.Y) / first->ScaleY(),
                  box.Width / first->ScaleX(), box.Height / first->ScaleY());
  const Ref<HighlightResource> picture =
      _highlightInfo ? _highlightInfo : Embedded::HighlightRect();
  return picture->CreateHighlight(*first, color, area);
}

}  // namespace Quendry
