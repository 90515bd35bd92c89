// An element's place, size, scale and rotation.

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "frame/window/window.h"
#include "ui/elements/native_element.h"
#include "ui/elements/placement_utils.h"
#include "ui/kestro/ui_placement.h"
#include "ui/values/engine_values.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

/// The horizontal and vertical factors with which something of `size` suits `room`.
Point FitFactors(Size size, Size room, BoundsFit fit) {
  const double x = RectUtils::ScaleToFit(size.Width, room.Width);
  const double y = RectUtils::ScaleToFit(size.Height, room.Height);
  // Suppose the factors are 0.5 across and 0.8 down. `Fit` then gives 0.5 on both axes and leaves
  // room below, `Fill` gives 0.8 on both and overlaps the sides, `StretchToFill` uses each on its
  // own axis and distorts, and `Flip` gives -0.5 on both.
  const double inside = std::min(x, y);
  switch (fit) {
    case BoundsFit::None:
      return {1, 1};
    case BoundsFit::StretchToFill:
      return {x, y};
    case BoundsFit::Fill:
      return {std::max(x, y), std::max(x, y)};
    case BoundsFit::FlipX:
      return {-inside, inside};
    case BoundsFit::FlipY:
      return {inside, -inside};
    case BoundsFit::Flip:
      return {-inside, -inside};
    case BoundsFit::Fit:
      // Leaves for the return after the switch, which also serves a value that no case names.
      break;
  }
  return {inside, inside};
}

}  // namespace

// Tests `IsGone` and not `Destroyed`, so a purged element still answers its real place until its
// destruction is carried out. The other getters here do the same.
Point NativeElement::Location() const {
  return IsGone() ? Point::Zero : _uiPlacement->GetPoint();
}

void NativeElement::SetLocation(Point location) {
  _uiPlacement->SetPoint(location);
}

void NativeElement::Place(double x, double y, int z) {
  Place(x, y);
  SetZ(z);
}

void NativeElement::PlaceWithBounds(const Rect& bounds, int z, BoundsFit fit,
                                    BoundsJustify justify) {
  const Size size = GetSize();
  const Point factors = FitFactors(size, bounds.GetSize(), fit);
  SetScalePivot(BoundsJustify::MiddleCenter);
  SetScaleX(factors.X);
  SetScaleY(factors.Y);

  // Mirroring makes a factor negative, but the rectangle to justify needs a positive size: 200 by
  // 100 with factors -0.5 and 0.5 takes up 100 by 50.
  const Size scaled(size.Width * std::abs(factors.X), size.Height * std::abs(factors.Y));
  // The location belongs to the unscaled box, and scaling about the middle leaves only the centre
  // in place, so the two rectangles have to be matched by their centres.
  PlacementUtils::PlaceCentered(*this, bounds.JustifiedBounds(scaled, justify), z);
}

void NativeElement::Anchor(Point anchorPoint, BoundsJustify anchorFrom, BoundsJustify anchorTo) {
  _uiPlacement->Anchor(anchorPoint, anchorFrom, anchorTo);
}

double NativeElement::Width() const {
  return IsGone() ? 0 : SceneObject()->PreferredSize().x;
}

double NativeElement::Height() const {
  return IsGone() ? 0 : SceneObject()->PreferredSize().y;
}

// The qualified call passes over overrides of `Height` and reads the stored value. If that is -1
// while an override answers 40, the height stays -1 and is not frozen at 40.
void NativeElement::SetWidth(double width) {
  SetSize({width, NativeElement::Height()});
}

void NativeElement::SetHeight(double height) {
  SetSize({NativeElement::Width(), height});
}

void NativeElement::SetSize(Size size) {
  if (IsGone()) return;
  SceneObject()->SetPreferredSize({size.Width, size.Height});
  // The size went straight to the node, so the placement has to be told that it changed.
  _uiPlacement->SetDirty();
}

void NativeElement::SetBounds(const Rect& bounds) {
  SetLocation(bounds.Location());
  SetSize(bounds.GetSize());
}

// Climbs until nothing is left to count from: an element at (5, 5) in a parent at (10, 20) that
// has no base of its own answers (15, 25).
Point NativeElement::AbsoluteLocation() const {
  const auto base = ParentOrOwner();
  return base ? base->AbsoluteLocation() + Location() : Location();
}

// Whatever lies above the view is in both sums and cancels out: (130, 70) in a view at (100, 50)
// gives (30, 20).
Point NativeElement::AbsoluteInView() const {
  const auto owner = Owner();
  return owner ? AbsoluteLocation() - owner->AbsoluteLocation() : AbsoluteLocation();
}

Rect NativeElement::ActualBounds() const {
  return WorldBounds(SceneObject());
}

// Maps just two opposite corners, so this is no enclosing box. A node of 100 by 50 turned
// clockwise by 90 degrees has its second corner 50 to the left of the first and 100 below it,
// which gives a size of -50 by 100.
Rect NativeElement::WorldBounds(const Ref<Engine::Node>& node) {
  if (!node || node->Destroyed()) return Rect::Empty;
  const Engine::Affine toWindow = node->LocalToScene();
  return {ToPoint(toWindow.Apply({})), ToPoint(toWindow.Apply(node->GetSize()))};
}

Point NativeElement::PositionToPoint(Point position) {
  const Size window = Window::DefaultSize();
  return PointUtils::FromNative(position, window.Width, window.Height);
}

double NativeElement::ScaleX() const {
  return IsGone() ? 0 : _uiPlacement->ScaleX();
}

double NativeElement::ScaleY() const {
  return IsGone() ? 0 : _uiPlacement->ScaleY();
}

void NativeElement::SetScaleX(double scale) {
  _uiPlacement->SetScaleX(scale);
}

void NativeElement::SetScaleY(double scale) {
  _uiPlacement->SetScaleY(scale);
}

void NativeElement::SetScale(double scale) {
  SetScaleX(scale);
  SetScaleY(scale);
}

Point NativeElement::ScalePivot() const {
  return IsGone() ? UiPlacement::OriginPivot : _uiPlacement->ScalePivot();
}

void NativeElement::SetScalePivot(Point pivot) {
  _uiPlacement->SetScalePivot(pivot);
}

void NativeElement::SetScalePivot(BoundsJustify justify) {
  SetScalePivot(UiPlacement::JustifyToPivot(justify));
}

Point NativeElement::ScaleCenter() const {
  return UiPlacement::PivotToPoint(ScalePivot(), GetSize());
}

// What is stored is the pivot, not the centre. In a size of 200 by 100 the centre (50, 25) becomes
// the pivot (0.25, 0.75), as pivots count from the bottom; if the width later grows to 400,
// `ScaleCenter` answers (100, 25).
void NativeElement::SetScaleCenter(Point center) {
  SetScalePivot(UiPlacement::PointToPivot(center, GetSize()));
}

double NativeElement::Rotate() const {
  return IsGone() ? 0 : _uiPlacement->Rotate();
}

void NativeElement::SetRotate(double degrees) {
  _uiPlacement->SetRotate(degrees);
}

Point NativeElement::RotatePivot() const {
  return IsGone() ? UiPlacement::CenterPivot : _uiPlacement->RotatePivot();
}

void NativeElement::SetRotatePivot(Point pivot) {
  _uiPlacement->SetRotatePivot(pivot);
}

void NativeElement::SetRotatePivot(BoundsJustify justify) {
  SetRotatePivot(UiPlacement::JustifyToPivot(justify));
}

Point NativeElement::RotateCenter() const {
  return UiPlacement::PivotToPoint(RotatePivot(), GetSize());
}

void NativeElement::SetRotateCenter(Point center) {
  SetRotatePivot(UiPlacement::PointToPivot(center, GetSize()));
}

void NativeElement::Skew(const Engine::Affine& matrix) {
  if (_graphic) _graphic->SetSkew(matrix);
}

}  // namespace Quendry
