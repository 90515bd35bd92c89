/*
 * Tests what a launch does without a window: syncing students and their usage, storing and
 * fetching preferences, and tinting avatar parts. `launch` says who is using which product,
 * `cloud` holds the remote tables, and NewSetting plays the part of a launch that declares its
 * settings anew. Tessor works with static state, so what a test plugs into it has to be taken out
 * again.
 */
#include "base/files.h"
#include "base/paths.h"
#include "base/routine_scheduler.h"
#include "engine/image/texture.h"
#include "frame/window/window.h"
#include "plexa/plexa_fixture.h"
#include "plexa/services/address_lookup.h"
#include "resources/sprite_resource.h"
#include "users/preferences/preference_kinds.h"
#include "users/user_manager.h"

namespace Quendry {
namespace {

class WebLaunchTest : public PlexaFixture {
 protected:
  // The base preferences are static and would otherwise outlive the fixture and reach the next
  // test.
  ~WebLaunchTest() override { Tessor::SetBasePreferences(nullptr); }

  /// A set with one setting, as a new launch would declare it.
  Ref<StringPreference> NewSetting(const std::string& file, const std::string& value) {
    // The setting is built on a reference to its set, so `sets` keeps the set alive until the
    // fixture ends.
    sets.push_back(Make<BasePreferences>("Quendry", "Test", file));
    return Make<StringPreference>(*sets.back(), "Reading", "speed", value);
  }

  PlexaActiveUsers launch{cloud.TeacherId(), "VESK-W"};
  std::vector<Ref<BasePreferences>> sets;
};

TEST_F(WebLaunchTest, RoutinesRunOnTheLaunchsRunner) {
  const auto runner = Make<RoutineScheduler>();
  Tessor::SetNativeObjectToRunCoroutine(runner);
  Utils::GetIp({});
  // GetIp has to start its routine on the runner given to Tessor, where it is still waiting for
  // its answer.
  EXPECT_EQ(runner->RunningCount(), 1u);
  // Takes the local runner out of Tessor again, so that later routines are not started on it.
  Tessor::SetNativeObjectToRunCoroutine(nullptr);
}

TEST_F(WebLaunchTest, LocalUsersAreReplacedOnlyAfterAWholeListing) {
  UserManager& users = *Tessor::GetUserManager();
  users.AddUser("Local", "");
  cloud.AddStudent(cloud.TeacherId(), "Ann");
  const std::string ben = cloud.AddStudent(cloud.TeacherId(), "Ben");

  // A good line followed by an error. Ann has been read by then, but the local list must stay as
  // it was, because users missing from a broken listing could not be told from deleted ones.
  cloud.Reply("GetStudents", "{\"username\":\"Ann\",\"student_id\":1}\nException: lost\n");
  EXPECT_FALSE(Await(Tessor::SyncPlexaStudents(launch)));
  EXPECT_THAT(users.ListUsers(), ElementsAre("Local"));

  EXPECT_TRUE(Await(Tessor::SyncPlexaStudents(launch)));
  EXPECT_THAT(users.ListUsers(), ElementsAre("Ann", "Ben"));

  launch.student_id = ben;
  // Answers with the rows of both students although one was asked for. Ben alone may remain, so
  // the rows are matched against `student_id`.
  cloud.Reply("GetStudent",
              cloud.Rows("students")[0].dump() + "\n" + cloud.Rows("students")[1].dump());
  EXPECT_TRUE(Await(Tessor::SyncPlexaStudents(launch)));
  EXPECT_THAT(users.ListUsers(), ElementsAre("Ben"));
}

TEST_F(WebLaunchTest, TheUsageOfAttachedStudentsIsUploadedWithoutAWindow) {
  cloud.AddStudent(cloud.TeacherId(), "Ann");
  session->software_id = launch.software_id;
  const Files::Path month = Paths::Data() / "Usage" / "2025.02.xml";
  Files::CreateFolders(month.parent_path());
  Files::Write(month, R"(<Usage Year="2025" Month="2">
                           <Data User="Ann" Day="3" Start="600" Stop="610"/>
                         </Usage>)");
  EXPECT_TRUE(Await(Tessor::SyncPlexaStudents(launch)));
  // The single Data entry becomes one row. The month's file is deleted after the upload, so the
  // same usage is not there to be sent again.
  EXPECT_EQ(cloud.Rows("usage").size(), 1u);
  EXPECT_FALSE(Files::IsFile(month));
}

TEST_F(WebLaunchTest, SavedSettingsReachTheNextLaunchOfAStudentOrGuest) {
  // A student id leads to one table and an empty id to the guests' table; the rest of the path is
  // the same.
  for (const auto& [studentId, table] :
       {std::pair<std::string, std::string>("7", "software_preferences"),
        {"", "guest_preferences"}}) {
    const Ref<StringPreference> first = NewSetting(table + "1.xml", "normal");
    EXPECT_TRUE(Await(Tessor::SavePlexaPreferences(launch, studentId, first->File())));
    first->SetValue("slow");
    // The second save must find the row of the first and update it, which is why the table still
    // holds one row.
    EXPECT_TRUE(Await(Tessor::SavePlexaPreferences(launch, studentId, first->File())));
    EXPECT_EQ(first->File()->Children().size(), 2u);
    ASSERT_EQ(cloud.Rows(table).size(), 1u);
    EXPECT_THAT(cloud.Rows(table)[0]["date"].get<std::string>(),
                testing::MatchesRegex("2...-..-.. ..:..:.."));

    // Uses another file and starts from "normal", so "slow" can come from the cloud alone.
    const Ref<StringPreference> next = NewSetting(table + "2.xml", "normal");
    // Resets the recorded requests, so the count below covers just the update. The saved row
    // outlives it.
    StartAfresh();
    EXPECT_TRUE(Await(Tessor::UpdatePlexaPreferences(launch, studentId, next->File(), false)));
    EXPECT_EQ(next->SavedValue(), "slow");
    EXPECT_EQ(cloud.Requests().size(), 1u);
  }
}

TEST_F(WebLaunchTest, NoSettingsAreInsertedAfterAFailedLookUp) {
  cloud.Misbehave("FindSoftwarePreference", ServerFault::Status500);
  EXPECT_FALSE(Await(Tessor::SavePlexaPreferences(launch, "7", NewSetting("a.xml", "x")->File())));
  // After a failed look-up it is unknown whether a row exists, and inserting one could create a
  // duplicate. So no further call may follow.
  EXPECT_THAT(cloud.Functions(), ElementsAre("FindSoftwarePreference"));
  EXPECT_THAT(log, ElementsAre(StartsWith("Http Error")));
}

TEST_F(WebLaunchTest, AvatarPartsAreTintedWithTheStoredColours) {
  // The first number is the alpha value. "x" cannot be read and 300 is out of range; both become 0
  // instead of being clamped, and the fifth number is ignored. Fewer than four numbers give white,
  // no text at all gives transparent.
  EXPECT_EQ(Tessor::ColorFromString("255,10,x,300,9"), Color(255, 10, 0, 0));
  EXPECT_EQ(Tessor::ColorFromString("1,2,3"), Colors::White);
  EXPECT_EQ(Tessor::ColorFromString(std::nullopt), Colors::Transparent);

  const auto white = std::make_shared<Engine::Texture>(2, 2);
  // White takes on the tint unchanged, so the expected pixel is the colour itself.
  white->Fill({255, 255, 255, 255});
  const std::map<std::string, Ref<SpriteResource>> hats = {
      {"cap", Make<SpriteResource>(white, "cap")}};
  Engine::Texture target(3, 1);
  Tessor::DrawAvatarPart(target, hats, "cap", Color(255, 255, 0, 0));
  // No part has this name, so nothing is drawn; a white part here would have covered the red
  // pixel.
  Tessor::DrawAvatarPart(target, hats, "crown", Colors::White);
  EXPECT_EQ(target.GetPixel(1, 0), (Engine::Pixel{255, 0, 0, 255}));
  // The target is three pixels wide and the part two, so this pixel stays empty: the part is not
  // stretched.
  EXPECT_EQ(target.GetPixel(2, 0), Engine::Pixel());
}

}  // namespace

}  // namespace Quendry
