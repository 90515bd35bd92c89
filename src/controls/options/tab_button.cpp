#include "controls/options/tab_button.h"

#include "controls/options/tab_control.h"
#include "engine/input/selection.h"
#include "engine/scene/scene.h"
#include "resources/embedded.h"
#include "ui/look_and_feel.h"
#include "ui/text/font_def.h"

namespace Quendry {
namespace {

/// Left and right of the caption together.
constexpr double CaptionMargins = 88;

}  // namespace

void TabButton::Init(TabControl& tabs, const Ref<TextResource>& label, Ref<TabView> page,
                     std::optional<Color> captionColor) {
  _tabs = &tabs;
  _tabView = std::move(page);
  const double width = tabs.Font()->MeasureString(label).Width + CaptionMargins;
  Button::Init(tabs, Size(width, TabHeight), Embedded::RoundedTop20());
  SetPushButton(true);
  SetOnlyPush(true);

  const Color color = captionColor.value_or(LookAndFeel::Colors::TextAndCaptions::GetColor());
  SetCaption(Make<Caption>(label, tabs.Font(), color, CaptionShadow::False));
}

void TabButton::OnCommand() {
  if (const auto tabs = _tabs.Live()) tabs->SetSelected(this);
  _tabView->OnSelected();
  Button::OnCommand();
}

void TabButton::SetVisualState(ButtonState state) {
  const auto tabs = _tabs.Lock();
  if (!tabs) return;
  if (state == ButtonState::Down) {
    SetBackColor(tabs->ActiveColor());
  } else {
    SetBackColor(state == ButtonState::Rollover ? tabs->RolloverColor() : tabs->InactiveColor());
  }
}

void TabButton::Update() {
  Button::Update();
  if (HasFocused()) Engine::Scene::Current().GetSelection().Clear();
}

void TabButton::Purge() {
  _tabView->Purge();
  Button::Purge();
}

}  // namespace Quendry
