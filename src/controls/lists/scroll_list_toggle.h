#pragma once

#include "controls/lists/scroll_list_item.h"
#include "resources/asset_types.h"

namespace Quendry {

class BoolPreference;

/// A row whose icon changes between two pictures. It starts up.
class ScrollListToggle : public ScrollListItem {
 public:
  void Init(RowOwner owner, const Ref<SpriteResource>& up, const Ref<SpriteResource>& down,
            const Ref<TextResource>& text, Payload info);

  bool IsDown() const { return _isDown; }
  void SetIsDown(bool down);
  /// What a tap does.
  virtual void Toggle() { SetIsDown(!_isDown); }
  /// Queued by the kinds that report their toggling.
  const CommandInfo& ToggleCommand() const { return _toggleCommand; }
  void SetToggleCommand(CommandInfo command) { _toggleCommand = std::move(command); }

 private:
  TexturePtr _up;
  TexturePtr _down;
  CommandInfo _toggleCommand = CommandInfo::New();
  bool _isDown = false;
};

/// A row with a check box. Unlike a `CheckBox`, it writes its preference at every toggle.
class ScrollListCheckbox : public ScrollListToggle {
 public:
  /// The preference may be empty. It is also the row's `Info`.
  void Init(RowOwner owner, const Ref<TextResource>& text, Ref<BoolPreference> preference);

  const Ref<BoolPreference>& GetPreference() const { return _preference; }
  bool IsChecked() const { return IsDown(); }
  void SetIsChecked(bool checked) { SetIsDown(checked); }
  /// Also queues `ToggleCommand`.
  void Toggle() override;
  void PreferenceUpdate();

 private:
  Ref<BoolPreference> _preference;
};

}  // namespace Quendry
