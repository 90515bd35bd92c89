/*
 * Covers the login dialog from an empty program to groups of students, together with the dialogs
 * that save and load groups. Choosing a name already makes that user current, but a login is
 * recorded only once OK or Enter completes it, and the tests tell the two apart by CurrentUser and
 * Logins. The group tests start in group mode with three users and move names between the drop
 * list of those on offer and the list of members. What was stored is read back through the user
 * manager, not from the screen.
 */
#include <gtest/gtest.h>

#include "controls/dialogs/message_box.h"
#include "controls/lists/scroll_list.h"
#include "dialog_app.h"
#include "support/file_faults.h"
#include "userdialogs/avatar/guest_avatar.h"
#include "userdialogs/login/load_class.h"
#include "userdialogs/login/save_class.h"

namespace Testing {
namespace {

using Names = std::vector<std::string>;

class LoginTest : public ::testing::Test {
 protected:
  LoginTest() { app.Start<RecordingWindow>(); }
  DialogApp app;
};

TEST_F(LoginTest, WithoutUsersItPointsToTheSettingsAndOffersTheGuest) {
  EXPECT_TRUE(app.Shows("(No users exist)"));
  EXPECT_TRUE(app.Shows("Touch settings (gears icon) to add users."));
  EXPECT_FALSE(app.IsActive("OK"));
  EXPECT_FALSE(app.Shows("Group"));

  app.Click("Guest");
  EXPECT_TRUE(app.Find<GuestAvatar>());
  EXPECT_FALSE(app.Find<Login>());
}

TEST_F(LoginTest, PreselectsTheLastUserAndSignsInWhoeverIsChosen) {
  for (const char* name : {"Ann", "Bob", "Cy"}) app.AddUser(name);
  // The small letter is deliberate: the last user is found whatever the case. AddUser leaves the
  // guest current, so the "Bob" below can only come from the dialog.
  app.Device().SetLastUser("bob");
  app.Reopen();
  EXPECT_EQ(app.CurrentUser(), "Bob");

  app.Choose("Name:", "Cy");
  EXPECT_EQ(app.CurrentUser(), "Cy");
  // Choosing made Cy current, but that is not yet a login.
  EXPECT_TRUE(app.Logins().empty());
  app.Click("OK");
  EXPECT_EQ(app.Logins(), Names{"Cy"});
  EXPECT_FALSE(app.Find<Login>());
}

TEST_F(LoginTest, RefusesAWrongPasswordAndTakesTheRightOne) {
  app.AddUser("Ann", "Owl");
  app.Reopen();
  EXPECT_FALSE(app.IsActive("OK"));

  const auto password = app.Labelled<TextBox>("Password:");
  // Passwords, unlike names, depend on case: "owl" is not "Owl".
  app.Fill(password, "owl");
  app.Click("OK");
  EXPECT_TRUE(app.Shows("Invalid Password!"));
  EXPECT_EQ(password->GetText(), "");
  EXPECT_FALSE(app.IsActive("OK"));
  EXPECT_TRUE(app.Logins().empty());

  app.AdvanceSeconds(1);
  // The message must end above the on-screen keyboard, with one pixel of tolerance. The second
  // before it lets the keyboard come to rest.
  EXPECT_LT(app.Find<Text>("Invalid Password!")->ActualBounds().Bottom(),
            app.GetWindow().GetKeyboard()->ActualBounds().Y + 1);

  // Typing without a click first shows that the password box takes input again after the refusal.
  app.Enter("Owl");
  EXPECT_EQ(app.Logins(), Names{"Ann"});
}

TEST_F(LoginTest, ATypedNameMayBeAsLongAsAnyValidOneAndRevealsNobodyElse) {
  const std::string longName = "Maximiliana Wolkenstein Featherston";
  // The name has 35 characters. If the rules for names ever forbid that, the test stops here and
  // does not blame the text box.
  ASSERT_TRUE(UserManager::ValidUsername(longName));
  app.AddUser("Ann", "Owl");
  app.AddUser(longName);
  app.Device().SetMustTypeUsername(true);
  app.Reopen();
  EXPECT_FALSE(app.Shows("Ann"));
  EXPECT_FALSE(app.IsActive("OK"));

  const auto name = app.Labelled<TextBox>("Name:");
  app.Click(name);
  // Capitals still find Ann. Her name alone brings up the password box, without an error, because
  // no password has been tried yet.
  app.Enter("ANN");
  EXPECT_TRUE(app.Shows("Password:"));
  EXPECT_FALSE(app.Shows("Invalid Password!"));
  EXPECT_FALSE(app.IsActive("OK"));

  name->SetText("");
  // One letter more matches nobody, so the password box goes away again and OK stays off.
  app.Fill(name, "Anna");
  EXPECT_FALSE(app.Shows("Password:"));
  EXPECT_FALSE(app.IsActive("OK"));

  name->SetText("");
  app.Click(name);
  // This user has no password, so Enter in the name box signs in directly.
  app.Enter(longName);
  EXPECT_EQ(app.Logins(), Names{longName});
}

TEST(LoginWithoutAvatars, IsSkippedForALoneGuestExceptAfterALogOut) {
  DialogApp app;
  app.Start();
  // With nobody to choose from, the dialog closes itself as soon as it is shown.
  EXPECT_TRUE(app.Show<Login>()->Destroyed());

  app.Send(Window::Command::LogoutRequest());
  app.WaitFor<Login>();
  // The log out forces one login dialog. The flag is cleared by the time that dialog is up, so
  // later ones may be skipped again.
  EXPECT_FALSE(Login::ForceNextLogin());
  app.Click("Guest");
  EXPECT_FALSE(app.Find<ModalDialog>());
}

struct GroupWindow : RecordingWindow {
  // A limit of two leaves one of the three users over to run into it.
  int MaxClassSize() const override { return 2; }
};

class GroupTest : public ::testing::Test {
 protected:
  // The users must exist before the dialog is opened again, and each test then begins in group
  // mode with no members.
  GroupTest() {
    app.Start<GroupWindow>();
    app.AddUser("Ann", "Owl");
    app.AddUser("Bob");
    app.AddUser("Cy");
    app.Reopen();
    app.Click("Group");
  }

  // The names still on offer, in the order of the drop list.
  Names Offered() const {
    Names names;
    for (const DropListData& entry : app.Find<DropList>()->GetData()) {
      names.push_back(entry.ToString());
    }
    return names;
  }

  /// The rows of the top-most list, which is a group dialog's while one is open.
  Names Rows() const {
    Names rows;
    const Ref<ScrollList> list = app.Find<ScrollList>();
    for (int row = 0; row < list->Count(); ++row) rows.push_back(list->GetItem(row)->Display());
    return rows;
  }

  std::string SelectedRow() const {
    const Ref<ScrollListItem> row = app.Find<ScrollList>()->SelectedItem();
    return row ? row->Display() : "";
  }

  // Loads the group from storage, so it shows what was saved and not what a dialog displays.
  Names Members(const std::string& group) const {
    Names names;
    for (const Ref<UserIcon>& user : app.Users().LoadGroupList(group)) {
      names.push_back(user->ToString());
    }
    return names;
  }

  // A failed assertion leaves this helper only; the calling test carries on.
  void StoreGroup(const std::string& group, const Names& members) const {
    UserManager::Users users;
    for (const std::string& name : members) users.push_back(app.Users().GetUserIcon(name));
    ASSERT_TRUE(app.Users().SaveGroupList(group, users));
  }

  Names SignedIn() const {
    Names names;
    for (const Ref<UserIcon>& user : app.GetWindow().GetClass()) names.push_back(user->ToString());
    return names;
  }

  DialogApp app;
};

TEST_F(GroupTest, IsAssembledUpToItsLimitAndSignsInWithoutPasswords) {
  EXPECT_FALSE(app.IsActive("OK"));
  // Ann and Bob fill the group, and the third click brings the message about the limit instead of
  // Cy.
  for (int member = 0; member < 3; ++member) app.Click("Add");
  EXPECT_TRUE(app.ShowsTextWith("maximum number of students"));
  app.Click("OK");

  app.Click("Remove");
  // Bob was taken out and joined the end of the names on offer, so the next Add picks Cy.
  EXPECT_EQ(Offered(), (Names{"Cy", "Bob"}));
  app.Click("Add");
  app.Click("OK");
  EXPECT_EQ(SignedIn(), (Names{"Ann", "Cy"}));
  // The group counts as one login, under its first member, and Ann's password was never asked for.
  EXPECT_EQ(app.Logins(), Names{"Ann"});
}

TEST_F(GroupTest, CancelAsksForThePasswordAgain) {
  EXPECT_FALSE(app.Shows("Password:"));
  app.Click("Cancel");
  EXPECT_TRUE(app.Shows("Password:"));
  EXPECT_FALSE(app.IsActive("OK"));
}

TEST_F(GroupTest, IsSavedLoadedAndDeleted) {
  EXPECT_FALSE(app.IsActive("Load"));
  app.Click("Add");
  app.Click("Save");
  app.Enter("A name that is too long");
  EXPECT_TRUE(app.Shows("Invalid Group Name!"));
  app.Find<SaveClass>()->Input()->SetText("");
  app.Click(app.Find<SaveClass>()->Input());
  app.Enter("Owls");
  EXPECT_EQ(app.Users().ListGroups(), Names{"Owls"});

  // Adds Bob, so that loading has to replace the members and not add to them: afterwards only Ann
  // is left in the list.
  app.Click("Add");
  app.Click("Load");
  // The load dialog is on top now, and its own Load button waits for a row to be selected.
  EXPECT_FALSE(app.IsActive("Load"));
  app.Click("Owls");
  app.Click("Load");
  EXPECT_EQ(Offered(), (Names{"Cy", "Bob"}));
  EXPECT_EQ(app.Find<ScrollList>()->Count(), 1);

  app.Click("Load");
  app.Click("Owls");
  app.Click("Delete");
  app.Click("Yes");
  app.Click("Cancel");
  EXPECT_FALSE(app.Users().HasGroups());
  EXPECT_FALSE(app.IsActive("Load"));
}

TEST_F(GroupTest, APickedNameIsSavedOverWithTheMembersNowChosen) {
  app.Click("Add");
  app.Click("Save");
  // There is no list of saved groups to show before the first one exists.
  EXPECT_FALSE(app.Shows("Saved Groups"));
  app.Enter(" Owls ");
  EXPECT_EQ(app.Users().ListGroups(), Names{" Owls "});

  // Ann goes to the end of the names on offer, behind Bob and Cy, so the two clicks on Add make a
  // group without her.
  app.Click("Remove");
  app.Click("Add");
  app.Click("Add");
  app.Click("Save");
  EXPECT_TRUE(app.Shows("Saved Groups"));
  EXPECT_FALSE(app.IsActive("OK"));
  app.Click("Owls");
  // The box must receive the stored name with its spaces. A trimmed one would save a second group
  // beside the first.
  EXPECT_EQ(app.Find<SaveClass>()->Input()->GetText(), " Owls ");
  app.Click("OK");
  EXPECT_FALSE(app.Find<SaveClass>());
  EXPECT_EQ(app.Users().ListGroups(), Names{" Owls "});
  EXPECT_EQ(Members(" Owls "), (Names{"Bob", "Cy"}));
}

TEST_F(GroupTest, LoadsOnlyWhatStillExistsAndDeletesRowByRow) {
  StoreGroup("Bats", {"Cy"});
  StoreGroup("Owls", {"Ann", "Bob"});
  StoreGroup("Wrens", {"Bob"});
  // Deleted after the groups were stored: "Owls" now names one user who is gone, and "Wrens"
  // nobody else.
  app.Users().DeleteUser("Bob");
  app.Reopen();
  app.Click("Group");

  app.Click("Load");
  // A group is listed even when none of its members exists any more.
  EXPECT_EQ(Rows(), (Names{"Bats", "Owls", "Wrens"}));
  app.Click("Owls");
  app.Click("Load");
  EXPECT_EQ(Rows(), Names{"Ann"});
  EXPECT_EQ(Offered(), Names{"Cy"});

  app.Click("Load");
  app.Click("Bats");
  // The group vanishes while its row is still selected. Loading it must close the dialog and leave
  // the present members alone.
  app.Users().DeleteGroup("Bats");
  app.Click("Load");
  EXPECT_FALSE(app.Find<LoadClass>());
  EXPECT_EQ(Rows(), Names{"Ann"});

  app.Click("Load");
  app.Click("Owls");
  app.Click("Delete");
  app.Click("No");
  EXPECT_TRUE(app.Users().GroupExists("Owls"));
  // The row that takes the deleted one's place is selected.
  const std::pair<Names, std::string> deletions[] = {{{"Wrens"}, "Wrens"}, {{}, ""}};
  for (const auto& [left, selected] : deletions) {
    app.Click("Delete");
    app.Click("Yes");
    EXPECT_EQ(Rows(), left);
    EXPECT_EQ(SelectedRow(), selected);
  }
  EXPECT_EQ(app.Users().ListGroups(), Names{});
  EXPECT_FALSE(app.IsActive("Load"));
  EXPECT_FALSE(app.IsActive("Delete"));
  app.Click("Cancel");
  EXPECT_FALSE(app.IsActive("Load"));
}

TEST_F(GroupTest, AGroupThatCannotBeWrittenIsReportedAndKeptWhole) {
  StoreGroup("Owls", {"Ann"});
  app.Click("Add");
  app.Click("Add");
  app.ExpectLog("Group Save Error");
  app.ExpectLog("Error saving");
  app.ExpectLog("Error listing users");
  bool saved = false;
  // Each round lets a later file operation fail, so the steps of saving are struck in turn. The
  // loop ends with the first round in which the save finishes before the fault is reached.
  for (int failing = 0; !saved; ++failing) {
    app.Click("Save");
    app.Click("Owls");
    app.PutKeyboardAway();
    {
      const FileFaults faults(failing, FileFaults::Extent::Once);
      app.Click("OK");
      // Has to be asked while the faults are still in force, since they end with this block.
      saved = !faults.Struck();
    }
    // Read after the block, so that the reading itself cannot be struck.
    const Names members = Members("Owls");
    if (app.Shows("Save Error")) {
      // After a reported failure the group may be the old one or the new one, but never empty or a
      // mixture.
      EXPECT_TRUE(members == Names{"Ann"} || members == (Names{"Ann", "Bob"})) << failing;
      app.Click("OK");
      EXPECT_TRUE(app.Find<SaveClass>()) << failing;
      app.Click("Cancel");
    } else {
      // Without a report the new members must be stored, even if a fault struck on the way.
      EXPECT_EQ(members, (Names{"Ann", "Bob"})) << failing;
      EXPECT_FALSE(app.Find<SaveClass>()) << failing;
    }
    // Stops the loop should the fault strike in every round.
    ASSERT_LT(failing, 50);
  }
}

}  // namespace
}  // namespace Testing
