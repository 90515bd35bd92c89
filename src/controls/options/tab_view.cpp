#include "controls/options/tab_view.h"

#include "controls/options/tab_control.h"
#include "ui/look_and_feel.h"

namespace Quendry {

void TabView::Init(TabControl& tabs) {
  _tabControl = &tabs;
  View::Init(tabs, Rect(tabs.ChildSize()));
  SetDefaultFont(tabs.Font());
  SetBackColor(LookAndFeel::Colors::Background());
}

}  // namespace Quendry
