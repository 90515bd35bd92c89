/*
 * Lays out text when it is first needed and keeps two results: one without wrapping, and one for
 * the last width that called for wrapping. A new text or style drops both, while a new node width
 * replaces only the wrapped one. Layout picks between them for the height and the drawing.
 */
#include "engine/graphics/text_graphic.h"

#include <algorithm>

#include "engine/render/draw_item.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

/// A node sized to its text must not wrap it because its width lost a last digit on the way.
constexpr double WrapTolerance = 0.01;

double ShareOfSpareWidthOnTheLeft(TextAlign align) {
  if (align == TextAlign::Left) return 0;
  return align == TextAlign::Center ? 0.5 : 1;
}

}  // namespace

void TextGraphic::SetText(std::string text) {
  if (_text == text) return;
  _text = std::move(text);
  DropLayouts();
}

void TextGraphic::SetStyle(TextStyle style) {
  if (_style == style) return;
  _style = std::move(style);
  DropLayouts();
}

void TextGraphic::SetWraps(bool wraps) {
  if (_wraps == wraps) return;
  _wraps = wraps;
  // Both layouts stay valid, since the flag only decides which of them Layout returns.
  MarkLayoutDirty();
}

void TextGraphic::DropLayouts() {
  _unwrapped.reset();
  _wrapped.reset();
  MarkLayoutDirty();
}

const std::shared_ptr<const TextLayout>& TextGraphic::Unwrapped() const {
  if (!_unwrapped) _unwrapped = LayOutText(_text, _style);
  return _unwrapped;
}

std::shared_ptr<const TextLayout> TextGraphic::Layout() const {
  const Ref<Node> node = GetNode();
  if (!_wraps || !node) return Unwrapped();
  const double width = std::max(0.0, node->GetSize().x);
  if (Unwrapped()->Width() <= width + WrapTolerance) return Unwrapped();
  if (!_wrapped || _wrappedWidth != width) {
    _wrapped = LayOutText(_text, _style, width);
    _wrappedWidth = width;
  }
  return _wrapped;
}

double TextGraphic::PreferredExtent(Axis axis) const {
  // A width taken from the wrapped lines would depend on the node's width, which it may itself
  // decide.
  return axis == Axis::Horizontal ? Unwrapped()->Width() : Layout()->Height();
}

bool TextGraphic::Describe(DrawItem& item) const {
  if (_text.empty()) return false;
  std::shared_ptr<const TextLayout> layout = Layout();
  const Vector2 size{layout->Width(), layout->Height()};
  // The spare width may be negative: centred text 120 wide in a box of 100 starts at -10 and
  // overhangs both sides equally.
  const Vector2 origin =
      (item.box.Size() - size) * Vector2{ShareOfSpareWidthOnTheLeft(_style.align), 0.5};
  item.box = {origin.x, origin.y, size.x, size.y};
  item.content = TextContent{std::move(layout)};
  return true;
}

}  // namespace Engine
