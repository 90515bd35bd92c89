/*
 * Exercises the options dialog and what it opens: adding and deleting users, their settings, and
 * the teacher's password. Most tests click through a dialog and then look at the preferences,
 * often after a restart, which shows that a value was stored and not merely held in memory.
 * Several dialogs have an OK button and lie on top of one another, so a row of clicks on "OK"
 * closes them from the top down. Failures are produced by injected file faults or by a file that
 * blocks a user's folder, and the same action is then tried again.
 */
#include <gtest/gtest.h>

#include <map>

#include "base/strings.h"
#include "controls/options/check_box.h"
#include "controls/options/slider.h"
#include "dialog_app.h"
#include "frame/utils/file_path.h"
#include "plexa/auth.h"
#include "support/file_faults.h"
#include "userdialogs/avatar/avatar_editor.h"
#include "userdialogs/avatar/avatar_pane.h"
#include "userdialogs/options/add_user.h"
#include "userdialogs/options/options_dialog.h"
#include "userdialogs/options/user_settings.h"
#include "users/avatar/avatar.h"

namespace Testing {
namespace {

using Names = std::vector<std::string>;

/// The settings of an avatar's file, in the file's order.
struct Keys {
  // Kept beside the map because the map sorts its keys and loses the order of the file.
  Names Order;
  std::map<std::string, std::string> Values;
};

Keys KeysOf(const XmlDocument& document) {
  Keys keys;
  // A missing element gives an empty node in pugixml, so a document of another shape yields no
  // keys instead of an error.
  for (const pugi::xml_node key : document->child("Data").child("Preferences").children("Key")) {
    keys.Order.push_back(key.attribute("Name").value());
    keys.Values[keys.Order.back()] = key.attribute("Value").value();
  }
  return keys;
}

class OptionsTest : public ::testing::Test {
 protected:
  OptionsTest() { app.Start<RecordingWindow>(); }

  // Sends the command directly, without passing through the login dialog and its gears.
  void OpenOptions() {
    app.Reopen(Window::Command::UserManagement());
    app.WaitFor<OptionsDialog>();
  }

  /// Leaves the dialog that adds a user at its Finish button.
  void PickNameAndAvatar(const std::string& name) {
    app.Click("Add");
    app.Enter(name);
    // A name alone is not enough; Finish waits for a figure to be picked.
    EXPECT_FALSE(app.IsActive("Finish"));
    app.Click(app.Find<Avatar>());
  }

  void OpenSettingsOfAnn() {
    app.AddUser("Ann");
    OpenOptions();
    // AddUser leaves the guest current, so Ann has to be chosen before her settings can be opened.
    app.Choose("Name:", "Ann");
    app.Click("Settings");
  }

  DialogApp app;
};

TEST_F(OptionsTest, WhatANewTeacherSetsUpIsKeptAcrossARestart) {
  app.ClickGears();
  // The spaces are there to be trimmed; the list shows "Ann".
  PickNameAndAvatar(" Ann ");
  app.Click("Finish");
  EXPECT_EQ(app.Find<DropList>()->SelectionText(), "Ann");

  app.Click("Settings");
  EXPECT_TRUE(app.Shows("Ann's Settings"));
  EXPECT_FALSE(app.Labelled<DropList>("Debounce")->Active());
  app.Choose("Scanning", "Double Switch");
  // Two switches need a debounce but no autoscan delay. The delay can be chosen below once a
  // single switch is set.
  EXPECT_TRUE(app.Labelled<DropList>("Debounce")->Active());
  EXPECT_FALSE(app.Labelled<DropList>("Autoscan Delay")->Active());
  app.Choose("Scanning", "Single Switch");
  app.Choose("Autoscan Delay", "3 Seconds");
  app.Choose("Device:", "Corvane Switch");
  app.Choose("Debounce", "2 Seconds");
  app.Choose("Highlight color", "Red");
  app.Choose("Auditory cue", "Sound");
  app.Labelled<Slider>("Music")->SetValue(40);
  app.Click("OK");

  app.Fill(app.Labelled<TextBox>("Teacher Password:"), "Chalk");
  // Both boxes start out ticked, so these clicks clear them. The missing Guest button and
  // SecureLogout after the restart show the result.
  app.Click("Required to Switch Users");
  app.Click("Allow Guest Logins");
  app.Click("OK");
  EXPECT_FALSE(app.Shows("Guest"));
  // The options have closed and this OK belongs to the login dialog, where Ann is selected.
  app.Click("OK");
  EXPECT_EQ(app.Logins(), Names{"Ann"});

  // The values checked from here on have to come from the files.
  app.Restart();
  EXPECT_EQ(app.CurrentUser(), "Ann");
  EXPECT_TRUE(app.Find<Avatar>());
  EXPECT_EQ(app.Device().TeacherPassword(), "Chalk");
  EXPECT_FALSE(app.Device().SecureLogout());
  EXPECT_EQ(app.Prefs().GetScanType(), ScanType::SingleSwitch);
  EXPECT_EQ(app.Prefs().AutoScanDelay(), 3);
  EXPECT_EQ(app.Prefs().ScanningDevice(), ScanDevice::Corvane);
  EXPECT_EQ(app.Prefs().Debounce(), 2);
  EXPECT_EQ(app.Prefs().HighlightColor(), HighlightColorType::Red);
  EXPECT_EQ(app.Prefs().AuditoryCue(), AuditoryCueType::Sound);
  EXPECT_EQ(app.Prefs().MusicVolume(), 40);
}

TEST_F(OptionsTest, ANewNameMustBeValidAndFree) {
  app.AddUser("Ann");
  const auto dialog = app.Show<AddUser>(nullptr);
  // A blank name is refused without a reason. " ann " collides with Ann, since spaces at the ends
  // and case do not count, and "A/B" fails as a name.
  const std::pair<std::string, std::string> refusals[] = {
      {"  ", ""}, {" ann ", "User already exists!"}, {"A/B", "Invalid Username!"}};
  for (const auto& [name, reason] : refusals) {
    Ref<TextResource> message;
    EXPECT_FALSE(dialog->ValidateInput(name, message)) << name;
    EXPECT_EQ(message->Text(), reason);
  }
}

TEST_F(OptionsTest, FinishingInTheEditorStoresTheEditsWhichPortraitsLeaveAlone) {
  OpenOptions();
  PickNameAndAvatar("Ann");
  app.Click("Edit");
  const Ref<Avatar> figure = app.Find<AvatarEditor>()->GetAvatar();
  // Turns the figure into the opposite of what was picked, so the voice checked below can only
  // come from the edit.
  const bool isBoy = !figure->IsBoy()->Value();
  figure->IsBoy()->SetValue(isBoy);
  figure->SetWheelchair(true);
  app.Click("OK");
  // OK in the editor also finishes adding the user; no click on Finish is needed.
  app.WaitUntilGone("Add User");
  EXPECT_EQ(app.Prefs().GetAvatarVoice(), isBoy ? AvatarVoice::Boy : AvatarVoice::Girl);

  // Opens and confirms the settings after the edit, so that a portrait which wrote itself back
  // would lose the wheelchair.
  app.Click("Settings");
  app.Click("OK");
  app.Click("OK");
  app.Restart();
  EXPECT_TRUE(app.Find<Avatar>()->Wheelchair());
}

TEST_F(OptionsTest, ANewUsersAvatarFileHoldsThePickInTheFiguresOrder) {
  OpenOptions();
  PickNameAndAvatar("Ann");
  // Taken before Finish, because the pane goes away with its dialog.
  const Keys picked = KeysOf(app.Find<AvatarPane>()->ResultSource());
  app.Click("Finish");
  app.WaitUntilGone("Add User");

  const Keys stored = KeysOf(FilePath::LoadXDocument(FilePath::GetUserPath("Ann", "Avatar.xml")));
  const Names figureOrder{"TransportationID", "IsBoy",     "HeadID", "BeardID",   "MouthID",
                          "NoseID",           "EyebrowID", "HairID", "GlassesID", "HatID",
                          "HairColor",        "SkinColor", "EyeID",  "Color",     "EyeColor",
                          "LastSaveDate"};
  // Compares the complete list, so a key that is missing, added or moved fails the test.
  EXPECT_EQ(stored.Order, figureOrder);
  // A yes/no setting may be spelt with either case.
  for (const auto& [key, value] : picked.Values) {
    // Only the keys of the pick are compared. A picked key that was not stored makes at() throw,
    // which fails the test as well.
    EXPECT_EQ(ToLower(stored.Values.at(key)), ToLower(value)) << key;
  }
}

TEST_F(OptionsTest, AUserWhoCannotBeStoredIsReportedAndCanBeTriedAgain) {
  OpenOptions();
  PickNameAndAvatar("Ann");
  const std::filesystem::path obstacle = FilePath::GetUserPath("Ann");
  // A plain file now holds the path where the user's folder has to be made, so storing fails
  // without an injected fault.
  FilePath::SaveTextDocument(obstacle, "a file in the folder's place");
  app.ExpectLog("User Settings Save Error");
  app.Click("Finish");
  EXPECT_TRUE(app.Shows("Save Error"));
  // The user who could not be stored must not be left current.
  EXPECT_EQ(app.CurrentUser(), "");

  // The way must be free before Finish is clicked again; the OK in between only answers the error
  // box.
  FilePath::Delete(obstacle);
  app.Click("OK");
  app.Click("Finish");
  EXPECT_FALSE(app.Find<AddUser>());
  EXPECT_TRUE(Avatar::FileExists(app.GetWindow().User()));
}

TEST_F(OptionsTest, DeletesAUserOnlyOnYes) {
  app.AddUser("Ann");
  OpenOptions();
  EXPECT_FALSE(app.IsActive("Delete"));
  app.Choose("Name:", "Ann");
  app.Click("Delete");
  EXPECT_TRUE(app.Shows("Are you sure you want to delete Ann?"));
  app.Click("No");
  EXPECT_TRUE(app.Users().HasUsers());

  app.Click("Delete");
  app.Click("Yes");
  EXPECT_FALSE(app.Users().HasUsers());
  EXPECT_EQ(app.CurrentUser(), "");
  // With no users left the guest is the only one who can sign in, so this choice is locked.
  EXPECT_FALSE(app.Find<CheckBox>("Allow Guest Logins")->Active());
}

TEST_F(OptionsTest, RemovingThePasswordPassesANotice) {
  app.Device().SetTeacherPassword("Chalk");
  app.ClickGears();
  // Unlike in a new program, the gears now lead to the password box first.
  app.Enter("Chalk");
  app.Labelled<TextBox>("Teacher Password:")->SetText("");
  app.Click("OK");
  EXPECT_TRUE(app.Shows("You will no longer be prompted for a password."));
  app.Click("OK");
  // Both the notice and the options have closed, and only the login dialog remains.
  EXPECT_EQ(app.FindAll<ModalDialog>().size(), 1U);
  EXPECT_TRUE(app.Find<Login>());
  app.Restart();
  EXPECT_EQ(app.Device().TeacherPassword(), "");
}

TEST_F(OptionsTest, WithPlexaUsersAreNotManagedHereUntilSigningOut) {
  app.Device().SetPlexa_Id("7");
  app.Device().Plexa_LoginUsername()->SetValue("ms-rivera");
  app.Device().SetAuth(Make<Auth>());
  OpenOptions();
  for (const char* absent : {"Add", "Delete", "Results", "Usage", "Teacher Password:"}) {
    EXPECT_FALSE(app.Shows(absent)) << absent;
  }
  app.Click("Track Usage");
  app.Click("Log out");
  app.Click("Yes");
  // Signing out drops the authorisation, and the local management of users comes back.
  EXPECT_FALSE(app.Device().GetAuth());
  EXPECT_TRUE(app.Shows("Add"));
}

TEST_F(OptionsTest, ASinglePlexaStudentGetsOnlyTheirSettingsAndIsSignedInAgain) {
  app.Device().SetPlexa_Id("7");
  app.Device().Plexa_LoginUsername()->SetValue("ann");
  app.Device().SetPlexa_SingleUser(app.SignIn("Ann"));
  app.GetWindow().UserManagement();
  app.Click("Cancel");
  // The first login is the one made by SignIn; the second follows when the settings are closed,
  // even by Cancel.
  EXPECT_EQ(app.Logins(), (Names{"Ann", "Ann"}));
}

TEST_F(OptionsTest, CancelDropsTheEditsOfTheSettings) {
  OpenSettingsOfAnn();
  app.Choose("Scanning", "Single Switch");
  app.Click("Cancel");
  EXPECT_FALSE(app.Find<UserSettings>());
  EXPECT_EQ(app.Prefs().GetScanType(), ScanType::Disabled);
}

// Starts each test just after a failed save, with the error answered and the settings still open
// on the unsaved edit.
class FailedSaveTest : public OptionsTest {
 protected:
  FailedSaveTest() {
    OpenSettingsOfAnn();
    app.Choose("Scanning", "Double Switch");
    app.AllowLog("");
    // File operations fail from the first one until the constructor ends, so the tests themselves
    // run with a working disk.
    const FileFaults faults(0, FileFaults::Extent::FromThenOn);
    app.Click("OK");
    EXPECT_TRUE(app.Shows("Save Error"));
    app.Click("OK");
  }

  // Expects the settings to be closed already: its OK is meant for the options dialog beneath
  // them.
  ScanType ScanTypeAfterRestart() {
    app.Click("OK");
    app.Restart();
    return app.Prefs().GetScanType();
  }
};

TEST_F(FailedSaveTest, CancelRestoresTheEarlierValues) {
  app.Click("Cancel");
  EXPECT_EQ(app.Prefs().GetScanType(), ScanType::Disabled);
  // Writes out what is in memory, so that an edit which Cancel failed to take back would turn up
  // after the restart.
  app.GetWindow().SavePreferences();
  EXPECT_EQ(ScanTypeAfterRestart(), ScanType::Disabled);
}

TEST_F(FailedSaveTest, ASecondTrySavesTheEdits) {
  app.Click("OK");
  EXPECT_FALSE(app.Find<UserSettings>());
  EXPECT_EQ(ScanTypeAfterRestart(), ScanType::DoubleSwitch);
}

}  // namespace
}  // namespace Testing
