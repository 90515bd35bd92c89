/*
 * Synchronises user, product and device preferences between a linked app and a test cloud, and
 * checks both sides after each run. The tests seed server rows with old or future dates, make
 * calls fail, or change the user during a download. Recorded function names and the remaining rows
 * show whether anything was sent.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "support/linked_app.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PreferenceSyncTest : public ::testing::Test {
 protected:
  // Looked up on every call, so after a change of user it gives the settings of whoever is current
  // then.
  Preferences& Current() { return *app.GetWindow().ProgramPreferences(); }

  void PutOnServer(const Ref<UserIcon>& student) {
    const std::string id = student->PlexaStudentId();
    cloud.AddRow("user_preferences", {{"student_id", id},
                                      {"date", "2020-01-01 10:00:00"},
                                      {"password", "owl"},
                                      {"scan_type", "Single"},
                                      {"auto_scan_delay", 3},
                                      {"music_volume", 900}});
    // Product settings travel as JSON text inside one column, apart from the general settings in
    // the row above.
    cloud.AddRow("software_preferences",
                 {{"student_id", id},
                  {"software_id", "TEST"},
                  {"date", "2020-01-01 10:00:00"},
                  {"pref_data", R"({"ScanDevice":"Corvane","Debounce":"2"})"}});
  }

  TestCloud cloud;
  LinkedApp app{cloud};
};

TEST_F(PreferenceSyncTest, ANewDeviceTakesTheServersSettingsAndThenPushesEachSave) {
  // Saved before the student exists, so the download has a local value to replace.
  Current().SetMusicVolume(5);
  Current().Save(true);
  PutOnServer(app.AddStudent("Ann"));

  ASSERT_TRUE(app.Run(Current().PlexaUpdate(true)));
  EXPECT_THAT(cloud.Functions(), ElementsAre("FindUserPreference", "FindSoftwarePreference"));
  EXPECT_EQ(Current().Password(), "owl");
  EXPECT_EQ(Current().GetScanType(), ScanType::SingleSwitch);
  // The server's 900 is beyond the range and is cut to 100.
  EXPECT_EQ(Current().MusicVolume(), 100);
  EXPECT_EQ(Current().ScanningDevice(), ScanDevice::Corvane);
  EXPECT_EQ(Current().Debounce(), 0) << "it is no product setting";

  Current().SetPassword("hawk");
  Current().Save(true);
  // The push runs in the background after Save returns, so the row is read only when nothing is
  // left to send.
  app.WaitFor([] { return !Preferences::PlexaDirty(); });
  EXPECT_EQ(cloud.Rows("user_preferences").at(0).at("password"), "hawk");
}

TEST_F(PreferenceSyncTest, AFailedFindSendsNothingNowOrAtTheNextSave) {
  app.AddStudent("Ann");
  app.AllowLog("Exception");
  // Three faults cover the two finds of the user's update and the one of the device's. The second
  // find is still made after the first has failed.
  cloud.Misbehave("", ServerFault::ExceptionLine, 3);
  EXPECT_FALSE(app.Run(Current().PlexaUpdate(true)));
  EXPECT_FALSE(app.Run(app.GetWindow().GetSystemPreferences()->PlexaUpdate(true)));
  // With the server's state unknown, a push could overwrite newer settings there, so this save has
  // to stay local.
  Current().SetMusicVolume(5);
  Current().Save(true);
  app.AdvanceSeconds(1);
  EXPECT_THAT(cloud.Functions(),
              ElementsAre("FindUserPreference", "FindSoftwarePreference", "GetSystemPreferences"));

  // The faults are used up, so this run finds no rows and creates them from the local settings.
  EXPECT_TRUE(app.Run(Current().PlexaUpdate(true)));
  EXPECT_EQ(cloud.Rows("user_preferences").size(), 1u);
  EXPECT_EQ(cloud.Rows("software_preferences").at(0).at("pref_data"),
            R"({"ScanDevice":"AbleNet"})");
}

TEST_F(PreferenceSyncTest, ADownloadNeverReachesAnotherUser) {
  // Ben is added first because the update has to start for Ann, the student added last.
  const Ref<UserIcon> ben = app.AddStudent("Ben");
  PutOnServer(app.AddStudent("Ann"));
  // Started without waiting for its end, so that the user changes while Ann's download is still
  // under way. Her values must not land in Ben's settings, nor his in her row.
  const RoutineHandle update = Window::RunCoroutine(Current().PlexaUpdate(true));
  app.GetWindow().SetUser(ben);
  app.WaitFor([&] { return !update.IsRunning(); });
  EXPECT_EQ(Current().Password(), "");
  EXPECT_EQ(Current().ScanningDevice(), ScanDevice::AbleNet);
  EXPECT_EQ(cloud.Rows("user_preferences").at(0).at("password"), "owl");
}

TEST_F(PreferenceSyncTest, TheLaterSaveOfTheDeviceRecordWins) {
  const Ref<SystemPreferences> device = app.GetWindow().GetSystemPreferences();
  ASSERT_TRUE(app.Run(device->PlexaUpdate(true)));
  nlohmann::json rows = cloud.Rows("system_preferences");
  // Back-dating the row makes the device's own save the later one, so the changed last_user is
  // overwritten by the device's value.
  rows.at(0).update({{"date", "2001-01-01 00:00:00"}, {"last_user", "Old"}});
  cloud.SetRows("system_preferences", rows);
  ASSERT_TRUE(app.Run(device->PlexaUpdate(true)));
  EXPECT_EQ(cloud.Rows("system_preferences").at(0).at("last_user"), "");

  rows.at(0).update({{"date", "2999-01-01 00:00:00"}, {"last_user", "New"}});
  cloud.SetRows("system_preferences", rows);
  ASSERT_TRUE(app.Run(device->PlexaUpdate(true)));
  EXPECT_EQ(device->LastUser(), "New");
  // Values taken from the server must not count as a local edit, or the device would look as if it
  // had something to send.
  EXPECT_FALSE(device->IsModified());
}

TEST_F(PreferenceSyncTest, ANewUserBecomesAStudentUnlessTheServerFails) {
  const Ref<UserManager> users = app.GetWindow().GetUserManager();
  app.Run(users->AddUser("Ann"));
  EXPECT_NE(users->GetUserIcon("Ann")->PlexaStudentId(), "");

  // The failing server must not prevent the local user: Ben exists, but without a student id and
  // without a row.
  cloud.Misbehave("", ServerFault::Status500);
  app.Run(users->AddUser("Ben"));
  EXPECT_TRUE(users->UserExists("Ben"));
  EXPECT_THAT(users->GetUserIcon("Ben")->PlexaStudentId(), IsEmpty());
  EXPECT_EQ(cloud.Rows("students").size(), 1u);
}

}  // namespace
}  // namespace Testing
