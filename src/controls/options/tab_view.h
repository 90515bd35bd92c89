#pragma once

#include "ui/views/view.h"

namespace Quendry {

class TabControl;

/// A page of a `TabControl`, as large as the room under its tabs. Hand it to `AddTab`.
class TabView : public View {
 public:
  void Init(TabControl& tabs);

  Ref<TabControl> GetTabControl() const { return _tabControl.Lock(); }

  /// Its tab was clicked.
  virtual void OnSelected() {}
  /// `SetSelectedPos` has gone to another page.
  virtual void OnUnselected() {}
  /// The dialog is being confirmed. False refuses.
  virtual bool OnOk() = 0;

 private:
  Weak<TabControl> _tabControl;
};

}  // namespace Quendry
