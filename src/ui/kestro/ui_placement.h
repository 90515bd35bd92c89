#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "ui/values/geometry.h"

namespace Quendry {

class NativeElement;

/// Holds an element's location or anchor, its scale and its rotation, and maps them onto its node,
/// which it also gives its preferred size. While it is disabled it only keeps the values.
///
/// Pivots are fractions of a size, from the bottom-left corner.
class UiPlacement final : public Engine::Component {
 public:
  static constexpr Point CenterPivot{0.5, 0.5};
  static constexpr Point OriginPivot{0, 1};

  void Init(NativeElement& handler) { SetHandler(handler); }

  /// The element that is told when the placement has changed, held weakly.
  Ref<NativeElement> Handler() const { return _handler.Lock(); }
  void SetHandler(NativeElement& handler);

  /// The top-left corner in the parent; while anchored, where the anchor puts it.
  Point GetPoint() const { return _point; }
  /// Ends anchoring.
  void SetPoint(Point point);
  void Anchor(Point anchorPosition, BoundsJustify anchorFrom, BoundsJustify anchorTo);

  double ScaleX() const { return _scale.X; }
  double ScaleY() const { return _scale.Y; }
  void SetScaleX(double scale);
  void SetScaleY(double scale);
  Point ScalePivot() const { return _scalePivot; }
  void SetScalePivot(Point pivot);

  double Rotate() const { return _rotate; }
  void SetRotate(double degrees);
  Point RotatePivot() const { return _rotatePivot; }
  void SetRotatePivot(Point pivot);

  /// Takes the node's preferred size anew. What is known is applied at once, and what depends on
  /// the node's content follows in the layout pass.
  void SetDirty();
  /// The window's default size when the node has no parent.
  Size ParentSize() const;

  static Point JustifyToPivot(BoundsJustify justify);
  static Point PivotToPoint(Point pivot, const Rect& bounds);
  static Point PivotToPoint(Point pivot, Size size) { return PivotToPoint(pivot, Rect(size)); }
  /// On an axis of no extent the pivot is that of the top-left corner.
  static Point PointToPivot(Point point, const Rect& bounds);
  static Point PointToPivot(Point point, Size size) { return PointToPivot(point, Rect(size)); }

  /// Lays out a node's subtree now, even an inactive one, and gives the node's size.
  static Size Rebuild(Engine::Node& node);

  void OnEnable() override { SetDirty(); }
  void OnParentChanged() override { SetDirty(); }
  void LayoutSelf(Engine::Axis axis) override;

 private:
  struct Anchoring {
    Point Position;
    BoundsJustify From;
    BoundsJustify To;
  };

  void UpdateRectangle();

  Weak<NativeElement> _handler;
  std::optional<Anchoring> _anchoring;
  Point _point;
  Point _scale{1, 1};
  Point _scalePivot = OriginPivot;
  Point _rotatePivot = CenterPivot;
  double _rotate = 0;
};

}  // namespace Quendry
