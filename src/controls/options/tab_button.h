#pragma once

#include <optional>

#include "controls/button.h"
#include "controls/options/tab_view.h"
#include "resources/text_resource.h"

namespace Quendry {

/// One tab of a `TabControl`. It owns its page.
class TabButton : public Button {
 public:
  static constexpr double TabHeight = 48;

  /// Without a colour the caption takes the theme's.
  void Init(TabControl& tabs, const Ref<TextResource>& label, Ref<TabView> page,
            std::optional<Color> captionColor = {});

  const Ref<TabView>& GetTabView() const { return _tabView; }
  bool IsSelected() const { return State() == PushState::Down; }
  void OnUnselect() { _tabView->OnUnselected(); }

  /// Selects it and tells its page, before its command is queued.
  void OnCommand() override;
  void SetVisualState(ButtonState state) override;
  void Update() override;
  void Purge() override;

 private:
  Weak<TabControl> _tabs;
  Ref<TabView> _tabView;
};

}  // namespace Quendry
