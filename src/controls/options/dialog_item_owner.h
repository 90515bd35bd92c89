#pragma once

#include <vector>

#include "frame/events/command_info.h"
#include "ui/values/color.h"

namespace Engine {
class ToggleGroup;
}

namespace Quendry {

class CheckBox;
class DialogItem;
class FontDef;
class RadioButton;
class TextResource;
class View;

/// The role of a container of option items: a group box, or an item with items nested under it.
class IDialogItemOwner {
 public:
  virtual ~IDialogItemOwner() = default;

  virtual Ref<CheckBox> AddCheckBox(const Ref<TextResource>& text) = 0;
  /// The first one starts switched on.
  virtual Ref<RadioButton> AddRadioButton(const Ref<TextResource>& text) = 0;
  /// Comes from an item that is being made for this owner, which may place it.
  virtual void OnItemMade(DialogItem& /*item*/) {}

  virtual std::vector<Ref<DialogItem>> Children() const = 0;
  int GroupSize() const { return static_cast<int>(Children().size()); }
  std::vector<Ref<CheckBox>> GetCheckBoxes() const;
  std::vector<Ref<RadioButton>> GetRadios() const;
  /// The radio button that is on, or empty.
  Ref<RadioButton> RadioPos() const;
  /// What makes its radio buttons exclude each other.
  virtual Ref<Engine::ToggleGroup> Group() const = 0;

  /// Queued when one of its items changes, before that item's own command.
  virtual const CommandInfo& ChildSelectedCommand() const = 0;
  virtual void SetChildSelectedCommand(CommandInfo command) = 0;

  virtual bool Active() const = 0;
  virtual void SetActive(bool active) = 0;
  virtual double TabWidth() const = 0;
  virtual Ref<FontDef> Font() const = 0;
  virtual Color GetColor() const = 0;
  virtual Ref<View> Owner() const = 0;

 protected:
  bool AnyChildPreferenceChanged() const;
  void UpdateChildPreferences() const;
};

}  // namespace Quendry
