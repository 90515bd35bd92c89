#include <gtest/gtest.h>

#include "controls/dialogs/message_box.h"
#include "controls/lists/scroll_list.h"
#include "dialog_app.h"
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
  app.Device().SetLastUser("bob");
  app.Reopen();
  EXPECT_EQ(app.CurrentUser(), "Bob");

  app.Choose("Name:", "Cy");
  EXPECT_EQ(app.CurrentUser(), "Cy");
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
  app.Fill(password, "owl");
  app.Click("OK");
  EXPECT_TRUE(app.Shows("Invalid Password!"));
  EXPECT_EQ(password->GetText(), "");
  EXPECT_FALSE(app.IsActive("OK"));
  EXPECT_TRUE(app.Logins().empty());

  app.AdvanceSeconds(1);
  EXPECT_LT(app.Find<Text>("Invalid Password!")->ActualBounds().Bottom(),
            app.GetWindow().GetKeyboard()->ActualBounds().Y + 1);

  app.Enter("Owl");
  EXPECT_EQ(app.Logins(), Names{"Ann"});
}

TEST_F(LoginTest, ATypedNameMayBeAsLongAsAnyValidOneAndRevealsNobodyElse) {
  const std::string longName = "Maximiliana Wolkenstein Featherston";
  ASSERT_TRUE(UserManager::ValidUsername(longName));
  app.AddUser("Ann", "Owl");
  app.AddUser(longName);
  app.Device().SetMustTypeUsername(true);
  app.Reopen();
  EXPECT_FALSE(app.Shows("Ann"));
  EXPECT_FALSE(app.IsActive("OK"));

  const auto name = app.Labelled<TextBox>("Name:");
  app.Click(name);
  app.Enter("ANN");
  EXPECT_TRUE(app.Shows("Password:"));
  EXPECT_FALSE(app.Shows("Invalid Password!"));
  EXPECT_FALSE(app.IsActive("OK"));

  name->SetText("");
  app.Fill(name, "Anna");
  EXPECT_FALSE(app.Shows("Password:"));
  EXPECT_FALSE(app.IsActive("OK"));

  name->SetText("");
  app.Click(name);
  app.Enter(longName);
  EXPECT_EQ(app.Logins(), Names{longName});
}

TEST(LoginWithoutAvatars, IsSkippedForALoneGuestExceptAfterALogOut) {
  DialogApp app;
  app.Start();
  EXPECT_TRUE(app.Show<Login>()->Destroyed());

  app.Send(Window::Command::LogoutRequest());
  app.WaitFor<Login>();
  EXPECT_FALSE(Login::ForceNextLogin());
  app.Click("Guest");
  EXPECT_FALSE(app.Find<ModalDialog>());
}

struct GroupWindow : RecordingWindow {
  int MaxClassSize() const override { return 2; }
};

class GroupTest : public ::testing::Test {
 protected:
  GroupTest() {
    app.Start<GroupWindow>();
    app.AddUser("Ann", "Owl");
    app.AddUser("Bob");
    app.AddUser("Cy");
    app.Reopen();
    app.Click("Group");
  }

  Names Offered() const {
    Names names;
    for (const DropListData& entry : app.Find<DropList>()->GetData()) {
      names.push_back(entry.ToString());
    }
    return names;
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
  for (int member = 0; member < 3; ++member) app.Click("Add");
  EXPECT_TRUE(app.ShowsTextWith("maximum number of students"));
  app.Click("OK");

  app.Click("Remove");
  EXPECT_EQ(Offered(), (Names{"Cy", "Bob"}));
  app.Click("Add");
  app.Click("OK");
  EXPECT_EQ(SignedIn(), (Names{"Ann", "Cy"}));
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

  app.Click("Add");
  app.Click("Load");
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

}  // namespace
}  // namespace Testing
