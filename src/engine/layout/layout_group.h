#pragma once

#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace Engine {

/// Lines up its node's active children in a row or a column, each at its preferred size, and
/// prefers the size that they take together.
///
/// Across the line a child is cut to the room there is. Along it, when room is short, the children
/// without a preferred size of their own (a wrapping text) give way and the others keep theirs.
class LayoutGroup : public Component {
 public:
  static constexpr Vector2 UpperLeft{0, 0};
  static constexpr Vector2 MiddleLeft{0, 0.5};
  static constexpr Vector2 MiddleCenter{0.5, 0.5};

  /// `Horizontal` makes a row and `Vertical` a column.
  void Init(Axis direction);

  const Insets& GetPadding() const { return _padding; }
  void SetPadding(const Insets& padding);
  double Spacing() const { return _spacing; }
  void SetSpacing(double spacing);
  /// The share of the spare room that goes to the left of and above the children.
  void SetAlignment(Vector2 alignment);
  /// Whether the children grow to fill the spare room along an axis. Off by default.
  void SetExpandsChildren(Axis axis, bool expands);

  double PreferredExtent(Axis axis) const override;
  /// Sizes and places the children along one axis. The layout pass calls it.
  void Arrange(Axis axis);

 private:
  void ArrangeAlong(const Node& node);
  void ArrangeAcross(const Node& node, Axis axis);
  bool Expands(Axis axis) const;

  Axis _direction = Axis::Horizontal;
  Insets _padding;
  double _spacing = 0;
  Vector2 _alignment = UpperLeft;
  bool _expandsWidth = false;
  bool _expandsHeight = false;
};

}  // namespace Engine
