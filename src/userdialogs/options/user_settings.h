#pragma once

#include "controls/dialogs/modal_dialog.h"

namespace Quendry {

class Preference;
class TabControl;

/// The settings of the current user or the guest: the program's pages, then the system page.
///
/// OK closes it only once the settings have been saved. When a page refuses or the save fails, the
/// edits stay on the pages and the preferences are as they were before.
class UserSettings : public ModalDialog {
 public:
  static Ref<TextResource> GetTitle(const Window& window);

  void Init(Window& window);

  const Ref<TabControl>& Tabs() const { return _tabs; }

  void Close() override;
  /// Keeps OK and Cancel inside the visible area.
  void OnLayoutView(const Rect& visibleBounds) override;
  bool HandleCommand(const CommandInfo& command) override;

 private:
  struct EarlierValue {
    Ref<Preference> Setting;
    std::optional<std::string> Value;
  };

  void PlaceButtons(const Rect& area);
  void Save();
  void OnSaveComplete(const std::optional<std::string>& failure);
  void SetSaving(bool saving);
  void RememberValues();
  void RestoreValues();

  Ref<Button> _ok;
  Ref<Button> _cancel;
  Ref<TabControl> _tabs;
  double _spacing = 0;
  double _margin = 0;
  std::vector<EarlierValue> _earlier;
  bool _saving = false;
};

}  // namespace Quendry
