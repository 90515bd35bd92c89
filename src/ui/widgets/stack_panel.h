#pragma once

#include <optional>
#include <vector>

#include "ui/elements/native_sprite.h"

namespace Quendry {

enum class StackDirection { Horizontal, Vertical };

/// The margins of a stack panel. Mind the order: both sides come before top and bottom.
struct StackEdges {
  double Left;
  double Right;
  double Top;
  double Bottom;

  constexpr StackEdges(double left, double right, double top, double bottom)
      : Left(left), Right(right), Top(top), Bottom(bottom) {}
  constexpr StackEdges(double all = 0) : StackEdges(all, all, all, all) {}
};

/// Lines sprites up in a row or a column and takes the size of what it holds. The children are
/// placed only when one is added: a later change of a setting or of a child's size moves nothing.
class StackPanel : public NativeSprite {
 public:
  /// `padding` is the gap between neighbours and `color` the background. By default a row centres
  /// its children across the stack and a column does not.
  void Init(View& owner, StackDirection direction, double padding = 0, StackEdges edges = {},
            std::optional<bool> centerStack = {}, std::optional<Color> color = {},
            std::optional<Color> borderColor = {});

  /// A child that is already stacked moves to the new position. An empty handle is ignored.
  void Add(const Ref<NativeSprite>& child);
  /// Throws `std::out_of_range` for a position outside the stack.
  void Add(const Ref<NativeSprite>& child, int position);
  /// Puts `after` behind `before`, or at the end when that is not stacked.
  void AddAfter(const Ref<NativeSprite>& before, const Ref<NativeSprite>& after);
  /// Puts `before` in front of `after`, or at the start when that is not stacked.
  void AddBefore(const Ref<NativeSprite>& after, const Ref<NativeSprite>& before);
  std::vector<Ref<NativeSprite>> Children() const { return _children; }

  StackDirection Direction() const { return _direction; }
  void SetDirection(StackDirection direction) { _direction = direction; }
  double GetPadding() const { return _padding; }
  void SetPadding(double padding) { _padding = padding; }
  const StackEdges& Edges() const { return _edges; }
  void SetEdges(StackEdges edges) { _edges = edges; }
  bool CenterStack() const { return _centerStack; }
  void SetCenterStack(bool center) { _centerStack = center; }

  /// -1 when unset. Along the stack it is a minimum; across it, a value larger than the margins
  /// fixes the size. Setting it also resizes the panel at once.
  double PreferredWidth() const { return _preferredSize.Width; }
  void SetPreferredWidth(double width);
  double PreferredHeight() const { return _preferredSize.Height; }
  void SetPreferredHeight(double height);

  /// Passes the colour on to every stacked child.
  void SetColor(Color color) override;
  void OnBoundsChanged() override;
  void OnDestroy() override;

 private:
  void AddBorder(View& owner, Color color);
  void TakeOut(Ref<NativeSprite> child);
  std::optional<int> PositionOf(const Ref<NativeSprite>& child) const;
  void Arrange();

  StackDirection _direction = StackDirection::Horizontal;
  double _padding = 0;
  StackEdges _edges;
  bool _centerStack = false;
  Size _preferredSize{-1, -1};
  std::vector<Ref<NativeSprite>> _children;
  Ref<NativeSprite> _border;
};

}  // namespace Quendry
