/*
 * Builds a bar of icons at the top of a view and keeps it in step with the window's user. Init
 * makes the buttons, then the label as a child of the log-out button, then registers as a listener
 * and lays everything out; UserChanging changes the label and lays out again, as a new name moves
 * the log-out button. Settings, help and about may be empty handles, while _logout and _userLabel
 * are made by each Init and used without a check.
 */
#include "controls/views/menu_bar.h"

#include "frame/events/event_manager.h"
#include "frame/window/window.h"
#include "resources/embedded.h"
#include "resources/languages/system_language.h"
#include "ui/look_and_feel.h"
#include "ui/text/text.h"
#include "ui/views/view.h"
#include "users/user_icon.h"

namespace Quendry {
namespace {

constexpr int BarZ = 32767;
constexpr int LabelSize = 22;
constexpr int PhoneLabelSize = 36;

// In fractions of the settings button's size.
constexpr double SideMargin = 0.75;
constexpr double TopMargin = 0.08;
constexpr double ButtonGap = 0.2;

void Discard(Ref<MenuBarButton>& button) {
  // The handle is emptied before the purge, so it does not lead to a button being purged, and a
  // second call does nothing.
  if (button) std::exchange(button, nullptr)->Purge();
}

}  // namespace

void MenuBarButton::Init(MenuBar& bar, std::string_view embeddedImage, CommandInfo command) {
  Button::Init(*bar.Owner(), Embedded::GetEmbeddedButton(embeddedImage));
  SetBackColor(LookAndFeel::Colors::IosMenuColor());
  SetParent(&bar);
  SetCommand(std::move(command));
  if (Window::IsPhone()) SetSize({Width() * 2, Height() * 2});
}

void MenuBar::Init(View& view) {
  Init(view, view.DefaultFont(), false, false);
}

void MenuBar::Init(View& view, const Ref<FontDef>& font, bool about, bool askToLogout) {
  NativeSprite::Init(view, Size(view.VisibleBounds().Width, 1));
  SetBackColor(Colors::Transparent);
  SetZ(BarZ);

  const Ref<Window> window = GetWindow();
  _settings = Make<MenuBarButton>(*this, "ipadSettings.png", Window::Command::UserManagement());
  if (window->UsersGuide()) {
    _help = Make<MenuBarButton>(*this, "ipadHelp.png", Window::Command::UsersGuide());
  }
  if (about) _about = Make<MenuBarButton>(*this, "ipadAbout.png", Window::Command::About());
  _logout = Make<MenuBarButton>(*this, "ipadLogout.png",
                                Window::Command::LogoutRequest().SubCommand(askToLogout));
  CreateUserLabel(font);

  // From here on UserChanging may be called, and it needs the label.
  window->AddUserListener(this);
  window->GetEventManager()->AddLink(this);
  OnLayoutButtons();
}

void MenuBar::CreateUserLabel(const Ref<FontDef>& font) {
  Ref<IFontResource> face = FontResource::LucidaSans();
  if (font && font->Font()) face = font->Font();
  const auto labelFont =
      Make<FontDef>(face, Window::IsPhone() ? PhoneLabelSize : LabelSize, FontDefStyles::Regular,
                    LookAndFeel::Colors::IosMenuShadow());
  _userLabel = Make<Text>(*Owner(), LabelFor(GetWindow()->User()), labelFont,
                          LookAndFeel::Colors::IosMenuColor());
  _userLabel->SetParent(_logout);
}

Ref<TextResource> MenuBar::LabelFor(const Ref<UserIcon>& user) const {
  std::string name = UserIcon::NameOf(user);
  // The group comes before the name, so several users are not labelled with the name of one.
  if (IsUsingClasses()) {
    name = SystemLanguage::Teacher::Group()->Text();
  } else if (name.empty()) {
    name = SystemLanguage::User::Guest()->Text();
  }
  return Make<TextResource>(SystemLanguage::User::UserText()->Text() + ": " + name);
}

void MenuBar::OnLayoutButtons() {
  const Rect visible = Owner()->VisibleBounds();
  SetLocation(visible.Location());
  SetWidth(visible.Width);

  // The log-out button keeps the margins when there are no settings.
  const Size unit = (_settings ? _settings : _logout)->GetSize();
  const double margin = SideMargin * unit.Width;
  const double top = TopMargin * unit.Height;
  // With icons 40 wide in a bar of 1000, the margin is 30: settings stands at 930 and the next
  // icon at 930 - 48 = 882. A missing icon leaves no gap.
  double right = Width() - unit.Width - margin;
  for (const Ref<MenuBarButton>& button : {_settings, _help, _about}) {
    if (!button) continue;
    button->Place(right, top);
    right -= ButtonGap * unit.Width + button->Width();
  }

  // The label hangs to the left of its parent, the log-out button: 100 wide with a margin of 30,
  // it is placed at -100 and the button at 130, so the text starts at 30.
  _userLabel->Place(-_userLabel->Width(), top + (_logout->Height() - _userLabel->Height()) / 2);
  _logout->Place(margin + _userLabel->Width(), top);
}

void MenuBar::UserChanging(const Ref<UserIcon>& newUser) {
  _userLabel->SetValue(LabelFor(newUser));
  OnLayoutButtons();
}

bool MenuBar::IsUsingClasses() const {
  const Ref<Window> window = GetWindow();
  return window && window->GetClass().size() > 1;
}

void MenuBar::DisableSettings() {
  Discard(_settings);
}

void MenuBar::DisableUserGuide() {
  Discard(_help);
}

void MenuBar::Purge() {
  // The bar leaves the listeners before it is purged, so the window does not call it afterwards.
  if (const Ref<Window> window = GetWindow()) window->RemoveUserListener(this);
  NativeSprite::Purge();
}

}  // namespace Quendry
