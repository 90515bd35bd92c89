/*
 * Exercises user names, accounts, passwords, groups, pictures and the user data tree through a
 * running test app. The tests go through the window's user manager, and the password and group
 * tests also depend on who is signed in, because program preferences are written for that user.
 * That makes the order of sign-ins, preference changes and deletions part of what is tested. The
 * last test leaves the manager aside and checks the data tree against the files on disk.
 */
#include "users/user_manager.h"

#include <gmock/gmock.h>

#include "base/paths.h"
#include "engine/image/texture.h"
#include "support/file_faults.h"
#include "support/test_app.h"
#include "users/datatree/user_data_path.h"
#include "users/preferences/preferences.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

class UserManagerTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, so the app must stay ahead of the two
  // references taken from it. Each test gets a new fixture, and with it its own app.
  TestApp app;
  Window& window = app.GetWindow();
  UserManager& users = *window.GetUserManager();
};

TEST_F(UserManagerTest, ChecksNames) {
  for (const std::string& name : std::vector<std::string>{" Zoë ", "A.J.", std::string(35, 'a')}) {
    EXPECT_TRUE(UserManager::ValidUsername(name)) << name;
  }
  // Reserved words are refused whatever their case. A leading dot is refused, though dots further
  // on are fine, as in "A.J." above. The 35 and 36 letter names sit on either side of the length
  // limit.
  for (const std::string& name : std::vector<std::string>{"  ", "GUEST", "teacher", ".a", "a/b",
                                                          "a|b", std::string(36, 'a')}) {
    EXPECT_FALSE(UserManager::ValidUsername(name)) << name;
  }
  EXPECT_TRUE(UserManager::ValidGroupname(std::string(14, 'a')));
  EXPECT_FALSE(UserManager::ValidGroupname(std::string(15, 'a')));
}

TEST_F(UserManagerTest, ListsInDictionaryOrderAndKnowsOneUserPerNameInAnyCase) {
  for (const char* name : {"Cedar", "birch", "Aspen", "CEDAR"}) users.AddUser(name, "");
  // Comparing bytes would put "birch" last, since small letters follow capitals there. "CEDAR"
  // adds no second entry, and the first spelling stays.
  EXPECT_THAT(users.ListUsers(), ElementsAre("Aspen", "birch", "Cedar"));
  EXPECT_TRUE(users.UserExists("BIRCH"));
  EXPECT_EQ(users.UserIconFromString("aspen")->ToString(), "Aspen");

  users.RemoveLink("Cedar");
  EXPECT_EQ(users.GetUserIcon("cedar")->ToString(), "Cedar") << "the entry names the folder";
  users.DeleteUser("BIRCH");
  EXPECT_THAT(users.ListUsers(), ElementsAre("Aspen", "Cedar"));
}

TEST_F(UserManagerTest, RefusesNamesThatLeaveAUsersFolder) {
  users.AddUser("Ann", "");
  // The explicit length of 5 keeps the null character and the "x" in the last name. Without it the
  // string would stop at "Ann", which is a valid user here.
  for (const std::string& name : std::vector<std::string>{"", ".", "..", "../x", {"Ann\0x", 5}}) {
    EXPECT_THROW(users.AddUser(name, ""), std::invalid_argument);
    EXPECT_THROW(users.DeleteUser(name), std::invalid_argument);
    EXPECT_FALSE(users.UserExists(name));
  }
  EXPECT_THAT(users.ListUsers(), ElementsAre("Ann"));
}

TEST_F(UserManagerTest, AUserWhoseFolderCannotBeMadeIsReportedAndAbsent) {
  app.AllowLog("Error listing users");
  // Each pass lets the faults begin one step later, until AddUser gets through and the user
  // exists.
  for (int failing = 0; !users.UserExists("Ann"); ++failing) {
    const FileFaults faults(failing, FileFaults::Extent::FromThenOn);
    try {
      users.AddUser("Ann", "");
      // An ASSERT leaves the test. With EXPECT, an AddUser that returned without making the user
      // would keep this loop running for ever.
      ASSERT_TRUE(users.UserExists("Ann"));
    } catch (const FileError&) {
      ASSERT_FALSE(users.LookupUserIcon("Ann"));
    }
  }
}

TEST_F(UserManagerTest, SignsInOnlyWithTheUsersOwnPassword) {
  const Ref<UserIcon> ann = app.SignIn("Ann");
  // This sets Ann's password, as she is the one signed in, so it must come before Ben's sign-in.
  window.ProgramPreferences()->SetPassword("Owl");
  const Ref<UserIcon> ben = app.SignIn("Ben");
  EXPECT_TRUE(users.HasPassword(ann));
  EXPECT_TRUE(window.User() == ben);
  EXPECT_FALSE(users.Login(ann, "")) << "Ben's empty password must not open Ann's work";

  window.SetUser(ann);
  // Ann is now the current user, yet the password is still compared with regard to case.
  EXPECT_FALSE(users.Login(ann, "owl"));
  EXPECT_TRUE(users.Login(ann, "Owl"));
}

TEST_F(UserManagerTest, ADeletedUserLeavesTheirGroupsAndDoesNotComeBack) {
  ASSERT_TRUE(users.SaveGroupList(
      "Red", {users.AddUser("Cy", ""), app.SignIn("Ben"), users.AddUser("Ann", "")}));
  // Ben is signed in, so this changes his preferences just before he is deleted. Were they written
  // when Ann signs in below, his folder would return and the list would show him.
  window.ProgramPreferences()->SetMusicVolume(3);
  users.DeleteUser("Ben");
  EXPECT_TRUE(window.IsUserGuest());
  app.SignIn("Ann");
  EXPECT_THAT(users.ListUsers(), ElementsAre("Ann", "Cy"));
  EXPECT_THAT(users.ListGroups(), ElementsAre("Red"));
  // The group keeps the order it was saved in, Cy before Ann, and closes the gap that Ben leaves.
  EXPECT_THAT(users.LoadGroupList("Red"),
              ElementsAre(users.GetUserIcon("Cy"), users.GetUserIcon("Ann")));
}

TEST_F(UserManagerTest, APreviewPictureChangesNothing) {
  const Ref<UserIcon> ann = users.AddUser("Ann", "7");
  const auto picture = std::make_shared<Engine::Texture>(8, 8);
  users.SetUsersIcon(ann, picture, false);
  EXPECT_FALSE(users.UserIconFileExists("Ann"));
  EXPECT_TRUE(users.GetUserIcon("Ann") == ann);

  EXPECT_EQ(users.SetUsersIcon(ann, picture, true)->PlexaStudentId(), "7");
  users.RemoveLink("Ann");
  EXPECT_TRUE(users.GetUserIcon("Ann")->Icon());
}

TEST_F(UserManagerTest, TheDataTreeSavesCopiesAndListsAllButTheProgramsOwnFolders) {
  const Ref<UserDataPath> notes = UserDataPath::GetRoot()->GetDirectory("Notes", true);
  const Ref<UserDataFile> copy = notes->GetDirectory("users", true)->GetFile("b.txt", false);
  std::vector<int> progress;
  app.Run(notes->GetFile("a.txt", false)->SaveTextDocument("hi", [&](int n) {
    progress.push_back(n);
  }));
  app.Run(notes->GetFile("a.txt", false)->CopyTo(copy, {}));
  EXPECT_THAT(progress, ElementsAre(0, 100));
  EXPECT_EQ(Files::Read(Paths::Data() / "Notes/users/b.txt"), "hi");

  std::vector<std::string> listed;
  // A null item marks the end of a listing and is noted as "end", so the test also checks when
  // each listing finishes.
  const auto note = [&](Ref<UserDataItem> item) { listed.push_back(item ? item->Path() : "end"); };
  app.Run(UserDataPath::GetDirectories(note, nullptr));
  app.Run(notes->All(note, true));
  // The root gives "Notes" and one end. The deep listing gives two ends, one for "Notes" and one
  // for the folder in it. That folder is listed although it is called "users".
  EXPECT_THAT(listed, ElementsAre("Notes", "end", "Notes/a.txt", "Notes/users", "Notes/users/b.txt",
                                  "end", "end"));
}

}  // namespace
}  // namespace Testing
