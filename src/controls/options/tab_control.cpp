#include "controls/options/tab_control.h"

#include <algorithm>

#include "ui/look_and_feel.h"
#include "ui/text/font_def.h"

namespace Quendry {
namespace {

constexpr int SelectedTabZ = 100;
constexpr int PageZ = 102;

void ShowTab(TabButton& tab, int index, bool selected) {
  tab.SetState(selected ? PushState::Down : PushState::Up);
  tab.SetZ(selected ? SelectedTabZ : index + 1);
  tab.GetTabView()->SetVisible(selected);
}

}  // namespace

void TabControl::Init(View& owner, Ref<FontDef> font, double width, double height,
                      std::optional<Color> inactiveColor) {
  const Color inactive = inactiveColor.value_or(LookAndFeel::Colors::TabBehind());
  TabControl::Init(owner, std::move(font), width, height, Colors::Black,
                   LookAndFeel::Colors::Background(), inactive, Color::AccentColor(inactive));
}

void TabControl::Init(View& owner, Ref<FontDef> font, double width, double height,
                      Color captionColor, Color activeColor, Color inactiveColor,
                      Color rolloverColor) {
  View::Init(owner, width, height);
  SetBackColor(Colors::Transparent);
  _font = font ? std::move(font) : owner.DefaultFont();
  _childSize = {width, height - TabButton::TabHeight};
  _captionColor = captionColor;
  _activeColor = activeColor;
  _inactiveColor = inactiveColor;
  _rolloverColor = rolloverColor;
}

Ref<TabButton> TabControl::AddTab(const Ref<TextResource>& text, const Ref<TabView>& pane,
                                  const Ref<TextResource>& rolloverHelp,
                                  const Ref<TabButton>& insertBefore) {
  return InsertTab(Make<TabButton>(*this, text, pane, Colors::Black), rolloverHelp, insertBefore);
}

Ref<TabButton> TabControl::AddTab(const Ref<TextResource>& text, const Ref<TabView>& pane,
                                  double startX, const Ref<TextResource>& rolloverHelp,
                                  const Ref<TabButton>& insertBefore) {
  _nextTabX = startX;
  return AddTab(text, pane, rolloverHelp, insertBefore);
}

Ref<TabButton> TabControl::AddTabWithCaptionColor(const Ref<TextResource>& text,
                                                  const Ref<TabView>& pane,
                                                  const Ref<TextResource>& rolloverHelp,
                                                  const Ref<TabButton>& insertBefore) {
  return InsertTab(Make<TabButton>(*this, text, pane, _captionColor), rolloverHelp, insertBefore);
}

Ref<TabButton> TabControl::AddTabWithCaptionColor(const Ref<TextResource>& text,
                                                  const Ref<TabView>& pane, double startX,
                                                  const Ref<TextResource>& rolloverHelp,
                                                  const Ref<TabButton>& insertBefore) {
  _nextTabX = startX;
  return AddTabWithCaptionColor(text, pane, rolloverHelp, insertBefore);
}

Ref<TabButton> TabControl::InsertTab(const Ref<TabButton>& tab,
                                     const Ref<TextResource>& rolloverHelp,
                                     const Ref<TabButton>& insertBefore) {
  if (rolloverHelp) tab->SetRolloverHelp(rolloverHelp);
  const auto place = std::ranges::find(_tabs, insertBefore);
  if (place != _tabs.end()) _nextTabX = insertBefore->X();
  const int first = static_cast<int>(place - _tabs.begin());
  _tabs.insert(place, tab);

  for (int index = first; index < Count(); ++index) {
    TabButton& moved = *_tabs[index];
    moved.Place(_nextTabX, 0, moved.IsSelected() ? SelectedTabZ : index + 1);
    _nextTabX += moved.Width() + TabSpacing;
  }
  tab->GetTabView()->Place(0, TabButton::TabHeight, PageZ);
  ShowTab(*tab, first, Count() == 1);
  return tab;
}

Ref<TabButton> TabControl::Item(int index) const {
  return index >= 0 && index < Count() ? _tabs[index] : nullptr;
}

int TabControl::SelectedPos() const {
  const auto pushed =
      std::ranges::find_if(_tabs, [](const auto& tab) { return tab->IsSelected(); });
  return pushed == _tabs.end() ? -1 : static_cast<int>(pushed - _tabs.begin());
}

void TabControl::SetSelected(const Ref<TabButton>& tab) {
  for (int index = 0; index < Count(); ++index) ShowTab(*_tabs[index], index, _tabs[index] == tab);
}

void TabControl::SetSelectedPos(int index) {
  const Ref<TabButton> previous = Selected();
  SetSelected(Item(index));
  if (previous && !previous->IsSelected()) previous->OnUnselect();
}

bool TabControl::OnOk() {
  const std::vector<Ref<TabButton>> tabs = _tabs;
  return std::all_of(tabs.rbegin(), tabs.rend(),
                     [](const auto& tab) { return tab->GetTabView()->OnOk(); });
}

void TabControl::Purge() {
  for (const Ref<TabButton>& tab : std::exchange(_tabs, {})) tab->Purge();
  View::Purge();
}

}  // namespace Quendry
