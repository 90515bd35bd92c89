/*
 * Turns a point or an anchoring, together with scale, rotation and their pivots, into the
 * position, pivot, scale and rotation of an engine node. The setters store a value and call
 * `UpdateRectangle`, which writes to the node only when something differs and then tells the
 * element. The layout calls set the node's extents first, because anchoring and scaling depend on
 * its size. Pivots here count y upward from the bottom edge, unlike the engine's.
 */
#include "ui/kestro/ui_placement.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "ui/elements/native_element.h"
#include "ui/values/engine_values.h"

namespace Quendry {
namespace {

using Engine::Axis;
using Engine::Vector2;

// Below this an extent is treated as zero, so that `PointToPivot` does not divide by it.
constexpr double NegligibleExtent = 0.001;

/// The engine counts a pivot from the top-left corner.
Vector2 FromTopLeft(Point pivot) {
  return {pivot.X, 1 - pivot.Y};
}

// NaN equals nothing, not even itself, so letting it through would defeat the comparison in
// `UpdateRectangle`.
double FiniteOrZero(double value) {
  return std::isfinite(value) ? value : 0;
}

}  // namespace

void UiPlacement::SetHandler(NativeElement& handler) {
  _handler = &handler;
}

void UiPlacement::SetPoint(Point point) {
  _point = point;
  // Without this the next update would compute the point from the old anchoring again.
  _anchoring.reset();
  UpdateRectangle();
}

void UiPlacement::Anchor(Point anchorPosition, BoundsJustify anchorFrom, BoundsJustify anchorTo) {
  _anchoring = {anchorPosition, anchorFrom, anchorTo};
  UpdateRectangle();
}

void UiPlacement::SetScaleX(double scale) {
  _scale.X = scale;
  UpdateRectangle();
}

void UiPlacement::SetScaleY(double scale) {
  _scale.Y = scale;
  UpdateRectangle();
}

void UiPlacement::SetScalePivot(Point pivot) {
  _scalePivot = pivot;
  UpdateRectangle();
}

void UiPlacement::SetRotate(double degrees) {
  _rotate = degrees;
  UpdateRectangle();
}

void UiPlacement::SetRotatePivot(Point pivot) {
  _rotatePivot = pivot;
  UpdateRectangle();
}

void UiPlacement::SetDirty() {
  if (!Enabled() || Destroyed()) return;
  const auto node = GetNode();
  for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    const double preferred = node->PreferredSize()[axis];
    if (preferred >= 0) node->SetExtent(axis, preferred);
  }
  UpdateRectangle();
  MarkLayoutDirty();
}

Size UiPlacement::ParentSize() const {
  const auto node = GetNode();
  const auto parent = node ? node->Parent() : nullptr;
  // A node without a parent is measured against the engine's reference size.
  return ToSize(parent ? parent->GetSize() : Engine::ReferenceSize);
}

Point UiPlacement::JustifyToPivot(BoundsJustify justify) {
  const Point fractions = JustifyFractions(justify);
  return {fractions.X, 1 - fractions.Y};
}

Point UiPlacement::PivotToPoint(Point pivot, const Rect& bounds) {
  // In bounds at (10, 20) sized 100 by 50, pivot (0.5, 1) gives (60, 20), the middle of the top
  // edge.
  return {bounds.X + bounds.Width * pivot.X, bounds.Bottom() - bounds.Height * pivot.Y};
}

Point UiPlacement::PointToPivot(Point point, const Rect& bounds) {
  // The inverse of `PivotToPoint`. An axis with no real extent keeps the value from `OriginPivot`.
  Point pivot = OriginPivot;
  if (std::abs(bounds.Width) > NegligibleExtent) pivot.X = (point.X - bounds.X) / bounds.Width;
  if (std::abs(bounds.Height) > NegligibleExtent) {
    pivot.Y = (bounds.Bottom() - point.Y) / bounds.Height;
  }
  return pivot;
}

Size UiPlacement::Rebuild(Engine::Node& node) {
  node.RebuildLayout();
  return ToSize(node.GetSize());
}

void UiPlacement::LayoutSelf(Axis axis) {
  const auto node = GetNode();
  node->SetExtent(axis, node->ResolvePreferredExtent(axis));
  // Placement waits for the vertical pass, so the horizontal one has to come first for both
  // extents to be current.
  if (axis == Axis::Vertical) UpdateRectangle();
}

void UiPlacement::UpdateRectangle() {
  // The setters have already stored their values, so a later update, once enabled, applies them.
  if (!Enabled() || Destroyed()) return;
  const auto node = GetNode();
  const Vector2 size = node->GetSize();
  if (_anchoring) {
    // Worked out anew on each update, so it uses the present sizes. Centre to centre with no
    // offset, 40 by 20 in a 200 by 100 parent gives (100, 50) - (20, 10) = (80, 40).
    _point = PivotToPoint(JustifyToPivot(_anchoring->To), ParentSize()) + _anchoring->Position -
             PivotToPoint(JustifyToPivot(_anchoring->From), ToSize(size));
  }

  // A node has one pivot, which serves the rotation. The shift keeps the scale pivot in place.
  const Vector2 pivot = FromTopLeft(_rotatePivot);
  const Vector2 scale = ToNative(_scale);
  // With width 100, rotation pivot 0.5, scale pivot 0 and scale 2, growth about the middle would
  // push the left edge 50 to the left; the shift of 0.5 * 100 * 1 = 50 brings it back.
  const Vector2 shift = (pivot - FromTopLeft(_scalePivot)) * size * (scale - Vector2{1, 1});
  const Vector2 position{FiniteOrZero(_point.X + shift.x), FiniteOrZero(_point.Y + shift.y)};

  // Returning here also ends the round when a handler's reaction sets the same values again.
  if (position == node->Position() && pivot == node->Pivot() && scale == node->Scale() &&
      _rotate == node->Rotation()) {
    return;
  }
  node->SetPosition(position);
  node->SetPivot(pivot);
  node->SetScale(scale);
  node->SetRotation(_rotate);
  // Told last, so that the element finds all four values in place.
  if (const auto handler = Handler()) handler->BoundsChanged();
}

}  // namespace Quendry
