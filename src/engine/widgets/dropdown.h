#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/graphics/text_graphic.h"
#include "engine/input/pointer_events.h"

namespace Engine {

class Texture;

/// One entry of a drop-down.
struct DropdownOption : Object {
  std::string Text;
};

struct DropdownStyle {
  TextStyle text;
  Rgba textColor = Rgba::Black();
  double rowHeight = 20;
  /// Above the first row and below the last.
  double listPadding = 3;
  /// A longer list scrolls.
  double maxListHeight = 150;
  std::shared_ptr<Texture> arrow;
  std::shared_ptr<Texture> listFrame;
  std::shared_ptr<Texture> scrollTrack;
  std::shared_ptr<Texture> scrollHandle;
};

/// Shows the selected one of its options. A tap opens the list of all, which lies above everything
/// in the scene and outside every clip; a choice, or a tap beside the list, closes it.
class Dropdown final : public Behaviour, public IPressHandler {
 public:
  static constexpr int NoValue = -1;
  /// Between a text and the left edge of the control or the list.
  static constexpr double TextIndent = 10;

  /// Adds one to `node`, with the label and the arrow as the node's children.
  static Ref<Dropdown> AddTo(const Ref<Node>& node, DropdownStyle style);

  const DropdownStyle& Style() const { return _style; }
  TextGraphic& Label() const { return *_label; }

  /// Changing them closes the list, and leaves the value alone unless none is left.
  const std::vector<Ref<DropdownOption>>& Options() const { return _options; }
  void Insert(int index, Ref<DropdownOption> option);
  void Remove(int index);
  void Clear();
  /// Shows the selected option's text anew.
  void RefreshShownValue();

  /// The selected index, or `NoValue`. A value beyond the options is the last of them.
  int Value() const { return _value; }
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  Event<int> ValueChanged;

  bool IsOpen() const { return static_cast<bool>(_list.Live()); }
  /// Does nothing without options.
  void Open();
  void Close();

  void OnPointerDown(const PointerEvent&) override {}
  void OnPointerUp(const PointerEvent& event) override;
  void OnDisable() override { Close(); }
  void LateUpdate() override;

 private:
  DropdownStyle _style;
  std::vector<Ref<DropdownOption>> _options;
  Ref<TextGraphic> _label;
  Weak<Node> _list;
  int _value = NoValue;
};

}  // namespace Engine
