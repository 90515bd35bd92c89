/*
 * Keeps a list of options and a selected index, and shows the selected text in a label. A tap
 * opens a separate list node, which is held weakly in `_list` and counts as open while it lives.
 * Changes to the options close that list first, since its rows refer to options by index.
 * `LateUpdate` keeps an open list on top, or closes it when the control no longer takes the
 * pointer.
 */
#include "engine/widgets/dropdown.h"

#include <limits>

#include "engine/graphics/image_graphic.h"
#include "engine/scene/node.h"
#include "engine/widgets/dropdown_list.h"

namespace Engine {
namespace {

constexpr double ArrowWidth = 14;
constexpr double ArrowMargin = 7;

bool TakesPointer(Ref<Node> node) {
  while (node && !node->IgnoresPointer()) node = node->Parent();
  return !node;
}

}  // namespace

Ref<Dropdown> Dropdown::AddTo(const Ref<Node>& node, DropdownStyle style) {
  const auto dropdown = node->Add<Dropdown>();
  dropdown->_style = std::move(style);

  const auto labelArea = Make<Node>("Label Area", node);
  labelArea->SetClipsChildren(true);
  labelArea->SetAnchors(Anchors{.margin = {.right = ArrowWidth + ArrowMargin}});
  dropdown->_label = AddDropdownText(labelArea, dropdown->_style);

  const auto arrow = Make<Node>("Arrow", node);
  // Measured from the right edge, the arrow begins 21 units in and ends 7 in; the label area stops
  // at the same 21.
  arrow->SetAnchors(
      Anchors{.min = {1, 0}, .margin = {.left = -ArrowWidth - ArrowMargin, .right = ArrowMargin}});
  arrow->Add<ImageGraphic>(dropdown->_style.arrow)->SetPreservesAspect(true);
  return dropdown;
}

void Dropdown::Insert(int index, Ref<DropdownOption> option) {
  Close();
  index = std::clamp(index, 0, static_cast<int>(_options.size()));
  _options.insert(_options.begin() + index, std::move(option));
  RefreshShownValue();
}

void Dropdown::Remove(int index) {
  if (index < 0 || index >= std::ssize(_options)) return;
  Close();
  _options.erase(_options.begin() + index);
  if (_options.empty()) _value = NoValue;
  RefreshShownValue();
}

void Dropdown::Clear() {
  Close();
  _options.clear();
  SetValueWithoutNotify(NoValue);
}

void Dropdown::RefreshShownValue() {
  // The value can lie outside the options, as `NoValue` does, and the label is then empty.
  const bool selected = _value >= 0 && _value < std::ssize(_options);
  _label->SetText(selected ? _options[_value]->Text : std::string());
}

void Dropdown::SetValue(int value) {
  const int previous = _value;
  SetValueWithoutNotify(value);
  // The comparison uses the clamped value: with three options and 2 selected, `SetValue(9)` gives
  // 2 again and raises nothing.
  if (_value != previous) ValueChanged(_value);
}

void Dropdown::SetValueWithoutNotify(int value) {
  // Without options both limits are -1, so the result is `NoValue`.
  _value = std::clamp(value, NoValue, static_cast<int>(_options.size()) - 1);
  RefreshShownValue();
}

void Dropdown::Open() {
  if (!IsOpen() && IsRunning() && !_options.empty()) _list = MakeDropdownList(*this);
}

void Dropdown::Close() {
  // `_list` is emptied before the node is touched, so a nested `Close`, or a question to `IsOpen`,
  // already finds it closed.
  if (const Ref<Node> list = std::exchange(_list, {}).Live()) {
    list->SetActive(false);
    list->Destroy();
  }
}

void Dropdown::OnPointerUp(const PointerEvent& event) {
  if (event.overPressed && !event.dragging) Open();
}

void Dropdown::LateUpdate() {
  const Ref<Node> list = _list.Live();
  if (!list) return;
  if (TakesPointer(GetNode())) {
    list->SetSiblingIndex(std::numeric_limits<int>::max());
  } else {
    Close();
  }
}

}  // namespace Engine
