/*
 * Keeps child sprites in order and sets them one behind another in a row or a column. AddAfter and
 * AddBefore work out an index and pass it to the positional Add, which ties the child to the panel
 * and calls Arrange. Arrange places the children and derives the panel's size in one pass, with
 * the two axes swapped for a column. The border follows the size through OnBoundsChanged.
 */
#include "ui/widgets/stack_panel.h"

#include <algorithm>
#include <stdexcept>

#include "resources/embedded.h"
#include "ui/elements/sprite.h"
#include "ui/values/engine_values.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

constexpr int ChildZ = 1;

}  // namespace

void StackPanel::Init(View& owner, StackDirection direction, double padding, StackEdges edges,
                      std::optional<bool> centerStack, std::optional<Color> color,
                      std::optional<Color> borderColor) {
  // A placeholder size, until a child is added or a preferred size is set.
  NativeSprite::Init(owner, Size(1, 1));
  SetBackColor(color.value_or(Colors::Transparent));
  NativeSprite::SetColor(owner.DefaultFontColor());
  _direction = direction;
  _padding = padding;
  _edges = edges;
  _centerStack = centerStack.value_or(direction == StackDirection::Horizontal);
  if (borderColor) AddBorder(owner, *borderColor);
}

void StackPanel::AddBorder(View& owner, Color color) {
  _border = Make<Sprite>(owner, Embedded::Border1Px());
  _border->MoveWith(this, 0, 0, ChildZ);
  _border->SetSize(GetSize());
  _border->SetBackColor(color);
  // The border covers the whole panel and would otherwise take the mouse from the children.
  _border->SetIgnoreMouse(true);
}

void StackPanel::Add(const Ref<NativeSprite>& child) {
  AddAfter(nullptr, child);
}

void StackPanel::AddAfter(const Ref<NativeSprite>& before, const Ref<NativeSprite>& after) {
  // The child is taken out before any index is counted. To move A behind C in A, B, C, C is found
  // at 1 in the shortened list and A goes in at 2.
  TakeOut(after);
  const int last = static_cast<int>(_children.size()) - 1;
  Add(after, PositionOf(before).value_or(last) + 1);
}

void StackPanel::AddBefore(const Ref<NativeSprite>& after, const Ref<NativeSprite>& before) {
  TakeOut(before);
  Add(before, PositionOf(after).value_or(0));
}

void StackPanel::Add(const Ref<NativeSprite>& child, int position) {
  if (!child) return;
  // A position equal to the number of children is valid and appends.
  if (position < 0 || position > std::ssize(_children)) {
    throw std::out_of_range("The position lies outside the stack");
  }
  child->MoveWith(this, 0, 0, ChildZ);
  _children.insert(_children.begin() + position, child);
  Arrange();
}

// Passed by value, because erasing shifts the handles in the list, and a reference to one of them
// would change during the comparison.
void StackPanel::TakeOut(Ref<NativeSprite> child) {
  std::erase(_children, child);
}

std::optional<int> StackPanel::PositionOf(const Ref<NativeSprite>& child) const {
  const auto found = std::ranges::find(_children, child);
  if (found == _children.end()) return std::nullopt;
  return static_cast<int>(found - _children.begin());
}

void StackPanel::Arrange() {
  using Engine::Axis;
  const bool row = _direction == StackDirection::Horizontal;
  const Axis along = row ? Axis::Horizontal : Axis::Vertical;
  const Axis across = row ? Axis::Vertical : Axis::Horizontal;
  // Indexed by axis, so leading[along] is the left margin in a row and the top one in a column.
  const Engine::Vector2 leading{_edges.Left, _edges.Top};
  const Engine::Vector2 trailing{_edges.Right, _edges.Bottom};
  Engine::Vector2 size = ToNative(_preferredSize);

  // An unset size of -1 lies below ordinary margins and so leads to measuring: margins of 4 and 4
  // with children of 20 and 30 give 38.
  if (const double margins = leading[across] + trailing[across]; size[across] <= margins) {
    size[across] = margins;
    for (const Ref<NativeSprite>& child : _children) {
      size[across] = std::max(size[across], margins + ToNative(child->GetSize())[across]);
    }
  }

  Engine::Vector2 next = leading;
  for (const Ref<NativeSprite>& child : _children) {
    const Engine::Vector2 childSize = ToNative(child->GetSize());
    // Centring uses the full size of the panel, so unequal margins do not shift a child.
    if (_centerStack) next[across] = (size[across] - childSize[across]) / 2;
    child->SetLocation(ToPoint(next));
    next[along] += childSize[along] + _padding;
  }
  // The loop adds a gap after the last child too, which is taken off here. With margins of 5, a
  // gap of 3 and children of 20 and 30, next ends at 61 and the length is 61 - 3 + 5 = 63.
  size[along] = std::max(size[along], next[along] - _padding + trailing[along]);
  SetSize(ToSize(size));
}

void StackPanel::SetPreferredWidth(double width) {
  _preferredSize.Width = width;
  SetWidth(width);
}

void StackPanel::SetPreferredHeight(double height) {
  _preferredSize.Height = height;
  SetHeight(height);
}

void StackPanel::SetColor(Color color) {
  NativeSprite::SetColor(color);
  // Children() returns a copy, so a child may change the stack while it is being coloured.
  for (const Ref<NativeSprite>& child : Children()) child->SetColor(color);
}

void StackPanel::OnBoundsChanged() {
  NativeSprite::OnBoundsChanged();
  // There is no border when none was asked for, nor while the base is still being initialised.
  if (_border) _border->SetSize(GetSize());
}

void StackPanel::OnDestroy() {
  // Drops the panel's handles, so that a destroyed panel keeps no child alive.
  _children.clear();
  _border.Reset();
  NativeSprite::OnDestroy();
}

}  // namespace Quendry
