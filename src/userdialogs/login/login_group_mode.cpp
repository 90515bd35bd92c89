// The mode of the login dialog in which a small group is assembled and signed in.

#include "controls/lists/scroll_list.h"
#include "frame/window/window.h"
#include "resources/languages/system_language.h"
#include "ui/look_and_feel.h"
#include "userdialogs/dialog_parts.h"
#include "userdialogs/login/load_class.h"
#include "userdialogs/login/login.h"
#include "userdialogs/login/save_class.h"
#include "userdialogs/user_list.h"
#include "users/user_icon.h"
#include "users/user_manager.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;

constexpr double OpenListHeight = 300;
constexpr Rect ClassListBounds{218, 166, 250, 120};
constexpr int ClassListZ = 1000;
constexpr double SideButtonX = 72;
constexpr double AddY = 180;
constexpr double RemoveY = 240;
constexpr double ButtonGap = 20;

}  // namespace

void Login::SetupGroupMode() {
  SetTitle(Teacher::GroupLogin());
  _users = Make<DropList>(*this, ListWidth, OpenListHeight);
  UserList::Fill(*_users, Users(), GetWindow()->User());
  AddPrompt(Teacher::UsersPrompt(), PromptY);
  _users->PlaceWithCaption(_prompt);

  _classList = Make<ScrollList>(*this, LookAndFeel::Fonts::DialogText(), ClassListBounds.Width,
                                ClassListBounds.Height);
  _classList->Place(ClassListBounds.X, ClassListBounds.Y, ClassListZ);
  _add = AddGroupButton(Teacher::Add(), SideButtonX, AddY);
  _remove = AddGroupButton(Teacher::Remove(), SideButtonX, RemoveY);
  // The list ends at 166 + 120 = 286, so the button sits at 306. Save then follows it on the same
  // line, 20 to the right of wherever the caption lets it end.
  _load = AddGroupButton(Teacher::Load(), ClassListBounds.X, ClassListBounds.Bottom() + ButtonGap);
  _save = AddGroupButton(Teacher::Save(), _load->Bounds().Right() + ButtonGap, _load->Y());
  _cancel = Make<GelButton>(*this, GelColor::Red, ButtonStyle::Pill, Teacher::Cancel());
  PlaceInCorner({_cancel});

  // These two calls come last because they use the member list and the Load, Add, Save and Remove
  // buttons unchecked.
  OnUserSelect();
  RefreshClassButtons();
}

Ref<Button> Login::AddGroupButton(const Ref<TextResource>& caption, double x, double y) {
  const auto button = Make<GelButton>(*this, GelColor::Yellow, ButtonStyle::PillMini, caption);
  button->Place(x, y, PromptZ);
  return button;
}

bool Login::HandleClassCommand(const CommandInfo& command) {
  if (command == _cancel->Command()) {
    // SetMode purges the controls of this mode, so the method must return without reaching
    // UpdateClassButtons, which uses them.
    SetMode(LoginMode::Login);
    return true;
  }
  if (command == _ok->Command()) {
    // When the login is refused, the dialog stays open with its members.
    if (Users().Login(ClassMembers())) Close();
    return true;
  }

  if (command == _users->SelectionCommand()) {
    OnUserSelect();
  } else if (command == _add->Command()) {
    AddSelectedUser();
  } else if (command == _remove->Command()) {
    RemoveSelectedMember();
  } else if (command == _load->Command()) {
    // The namespace is needed because the method LoadClass hides the class of that name in here.
    Make<Quendry::LoadClass>(*GetWindow(), Ref<Login>(this));
  } else if (command == _save->Command()) {
    if (_classList->Count() > 0) Make<SaveClass>(*GetWindow(), Ref<Login>(this), ClassMembers());
  } else if (command != _classList->SelectionCommand()) {
    return false;
  }
  // A selection in the member list needs nothing but this update, which switches Remove on or off.
  UpdateClassButtons();
  return true;
}

std::vector<Ref<UserIcon>> Login::ClassMembers() const {
  std::vector<Ref<UserIcon>> members;
  for (int row = 0; row < _classList->Count(); ++row) {
    // Each row carries its user as its info, put there by AddSelectedUser or LoadClass.
    members.push_back(_classList->GetItem(row)->Info().AsObject<UserIcon>());
  }
  return members;
}

void Login::AddSelectedUser() {
  const Ref<UserIcon> user = UserList::Selected(*_users);
  if (!user) return;
  // With a maximum of 4, the fourth user is still added, as the count is 3 by then. The next one
  // brings the warning.
  if (_classList->Count() >= GetWindow()->MaxClassSize()) {
    ShowWarning(*GetWindow(), Teacher::YouAlreadyHaveMaximumClassSize());
    return;
  }
  // Adding moves the user out of the drop list, and RemoveSelectedMember moves the user back, so
  // nobody is offered who is already a member.
  _users->Remove(user);
  _classList->SetSelectedItem(Make<ScrollListItem>(*_classList, user->Name(), user));
  // The list keeps its index, and so does not report that another user has moved up to it.
  OnUserSelect();
}

void Login::RemoveSelectedMember() {
  const Ref<ScrollListItem> row = _classList->SelectedItem();
  if (!row) return;
  // The user is taken from the row while it is still in the list, before RemoveSelected drops it.
  _users->Add(row->Info().AsObject<UserIcon>());
  _classList->RemoveSelected();
}

void Login::LoadClass(const std::vector<Ref<UserIcon>>& users) {
  // The list exists in group mode alone. In login mode there is nothing to fill.
  if (!_classList) return;
  // The old members go back first, so that the drop list is complete before the new ones are taken
  // out. With A and B as members out of A, B, C and D, loading B and C leaves A and D on offer.
  for (const Ref<UserIcon>& member : ClassMembers()) _users->Add(member);
  _classList->Clear();

  for (const Ref<UserIcon>& user : users) {
    Make<ScrollListItem>(*_classList, user->Name(), user);
    for (const DropListData& entry : _users->GetData()) {
      if (entry.Equals(user)) _users->Remove(entry);
    }
  }
  // The user selected so far may now be a member, so the current user and the picture are brought
  // in line with the drop list.
  OnUserSelect();
  RefreshClassButtons();
}

void Login::RefreshClassButtons() {
  // Openers are called back through this method too, and the dialog may be in login mode, where
  // these buttons do not exist.
  if (!_classList) return;
  _load->SetActive(Users().HasGroups());
  UpdateClassButtons();
}

// Works out every state from the two lists alone, so it can follow any change to them. Save and OK
// need at least one member, Remove a selected row, and Add a selected user who is not yet a
// member.
void Login::UpdateClassButtons() {
  const Ref<UserIcon> user = UserList::Selected(*_users);
  _add->SetActive(user && !_classList->FindItemByInfo(user));
  _save->SetActive(_classList->Count() > 0);
  _remove->SetActive(_classList->SelectedIndex() >= 0);
  UpdateOkButton();
}

}  // namespace Quendry
