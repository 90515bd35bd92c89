/*
 * Runs the avatar synchronisation of a linked app against a test cloud and compares the figure
 * stored on the device with the row on the server. The tests seed either side, synchronise, and
 * then read both back, together with the list of server functions called. They cover which side
 * wins, what a failed find holds back, and how a picture is drawn from the server's row alone.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/random.h"
#include "engine/image/texture.h"
#include "plexa/tessor.h"
#include "support/linked_app.h"
#include "users/avatar/avatar.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

class AvatarSyncTest : public ::testing::Test {
 protected:
  /// Who is in step is remembered for the whole process, so no two tests may share a student.
  Ref<UserIcon> NewStudent() {
    const std::string id = NewCompactGuid();
    // One id goes to both the students table and the new user, which ties the local user to the
    // server's row.
    cloud.AddRow("students", {{"student_id", id}, {"user_id", cloud.TeacherId()}});
    return app.GetWindow().GetUserManager()->AddUser(id, id);
  }
  bool Synchronise(const Ref<UserIcon>& user) {
    return app.Run(Make<AvatarPreferences>(app.GetWindow(), user)->PlexaUpdate(true));
  }
  void SaveHat(const Ref<UserIcon>& user, const std::string& hat) {
    const auto figure = Make<Avatar>(*view, user, false);
    figure->HatId()->SetValue(hat);
    figure->SaveChanges();
  }
  // A new figure is built for each call, so the answer comes from what was stored and not from a
  // figure still being edited.
  std::string LocalHat() { return Make<Avatar>(*view, ann, false)->HatId()->Value(); }
  nlohmann::json ServerRow() { return cloud.Rows("avatars").at(0); }
  void PutOnServer() {
    cloud.AddRow("avatars", {{"student_id", ann->PlexaStudentId()},
                             {"date", "2020-01-01 10:00:00"},
                             {"is_boy", 0},
                             {"head_id", "head_pear"},
                             {"skin_color", "255,200,100,0"},
                             {"hat_id", "hat3"}});
  }

  TestCloud cloud;
  LinkedApp app{cloud};
  Ref<View> view = app.Show();
  Ref<UserIcon> ann = NewStudent();
};

TEST_F(AvatarSyncTest, ANewDeviceTakesTheServersFigureAndThenPushesEachSave) {
  PutOnServer();
  ASSERT_TRUE(Synchronise(ann));
  ASSERT_TRUE(Synchronise(ann));
  EXPECT_THAT(cloud.Functions(), ElementsAre("GetAvatarPref", "GetAvatarPref"));
  EXPECT_EQ(LocalHat(), "hat3");
  EXPECT_EQ(Make<Avatar>(*view, ann, false)->Gender(), AvatarGender::Girl);

  // This student has never been synchronised, so the save must send nothing. It comes before Ann's
  // save, so the wait for hat4 also gives a wrong push time to show up as a second row.
  SaveHat(NewStudent(), "hat9");
  SaveHat(ann, "hat4");
  app.WaitFor([&] { return ServerRow().at("hat_id") == "hat4"; });
  EXPECT_EQ(cloud.Rows("avatars").size(), 1u) << "the other student is not in step yet";
}

TEST_F(AvatarSyncTest, AnEditMadeOfflineWinsWithTheDateOfItsSave) {
  PutOnServer();
  SaveHat(ann, "hat7");
  // Taken before the clock moves on five seconds, so the row's date can match only if it is the
  // time of the save and not that of the synchronisation.
  const DateTime saved = DateTime::UtcNow();
  app.AdvanceSeconds(5);
  ASSERT_TRUE(Synchronise(ann));
  EXPECT_EQ(ServerRow().at("hat_id"), "hat7");
  EXPECT_EQ(ServerRow().at("date"), saved.ToString("yyyy-MM-dd HH:mm:ss"));
  EXPECT_EQ(LocalHat(), "hat7");
}

TEST_F(AvatarSyncTest, AFailedFindSendsNothingNowOrAtTheNextSave) {
  app.ExpectLog("Exception");
  // A failed find says nothing about what the server holds, so neither the failed run nor the next
  // save may push over it.
  cloud.Misbehave("GetAvatarPref", ServerFault::ExceptionLine);
  EXPECT_FALSE(Synchronise(ann));
  SaveHat(ann, "hat2");
  app.AdvanceSeconds(1);
  EXPECT_THAT(cloud.Functions(), ElementsAre("GetAvatarPref"));

  EXPECT_TRUE(Synchronise(ann));
  EXPECT_EQ(ServerRow().at("hat_id"), "hat2");
  // The retry sends the whole figure and not just the edited hat, so a colour that was never
  // touched arrives too.
  EXPECT_EQ(ServerRow().at("eye_color"), "255,95,44,0");
}

TEST_F(AvatarSyncTest, ARowThatWasNeverFilledDoesNotReplaceTheFigure) {
  SaveHat(ann, "hat2");
  // The date is later than the local save, so by date alone this row would win. It has no figure
  // columns, so the local figure stays and fills the row instead.
  cloud.AddRow("avatars", {{"student_id", ann->PlexaStudentId()}, {"date", "2999-01-01 00:00:00"}});
  ASSERT_TRUE(Synchronise(ann));
  EXPECT_EQ(LocalHat(), "hat2");
  EXPECT_EQ(ServerRow().at("head_id"), "head_oval");
}

TEST_F(AvatarSyncTest, AWebLaunchDrawsTheFigureOfTheServersRow) {
  Tessor::SetPlexaAuth(Window::PlexaAuth());
  std::shared_ptr<Engine::Texture> picture;
  const auto draw = [&](bool full) {
    EXPECT_TRUE(app.Run(Tessor::GetAvatarImage(ann->PlexaStudentId(), full,
                                               [&](const auto& drawn) { picture = drawn; })));
  };
  draw(true);
  EXPECT_FALSE(picture);
  ASSERT_TRUE(Synchronise(ann));
  draw(false);
  // Cleared ahead of the assertion below, which may end the test early and would leave the static
  // sign-in set for later tests.
  Tessor::SetPlexaAuth(nullptr);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Height(), 192);
  EXPECT_EQ(picture->GetPixel(56, 111).a, 255) << "a cheek";
  EXPECT_EQ(picture->GetPixel(2, 2).a, 0);
}

}  // namespace
}  // namespace Testing
