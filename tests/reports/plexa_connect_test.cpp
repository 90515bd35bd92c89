/*
 * Synchronises students and their work between data folders and a fake server, then checks the
 * rows on one side and the users, results and settings on the other. A TestCloud plays the server
 * and a Device is one data folder that signs in to it. Attaching links a session, starts
 * PlexaConnect with a command and waits until that command is dispatched. The upload tests start
 * PlexaConnect without a student id, to send work saved after an earlier attach. The fault tests
 * spoil one request of a synchronisation at a time and expect the next sign-in to complete it.
 */
#include "reports/cloud/plexa_connect.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/sample_run.h"
#include "data/store/xml_data_repository.h"
#include "engine/system/reachability.h"
#include "plexa/auth.h"
#include "reports/seeded_usage.h"
#include "support/test_app.h"
#include "support/test_cloud.h"
#include "userdialogs/login/login.h"
#include "users/avatar/avatar_preferences.h"
#include "users/preferences/preferences.h"
#include "users/preferences/system_preferences.h"
#include "users/user_manager.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double SyncLimit = 600;

/// One data folder, with what a teacher does to it.
class Device : public TestApp {
 public:
  // The tests count usage rows exactly, so running them must not add any usage to what SeedUsage
  // writes.
  explicit Device(TestCloud& cloud) : _cloud(cloud) { System().SetTrackUsage(false); }

  SystemPreferences& System() const { return *GetWindow().GetSystemPreferences(); }
  Preferences& Settings() const { return *GetWindow().ProgramPreferences(); }
  UserManager& Users() const { return *GetWindow().GetUserManager(); }

  /// Makes the user current, and stores one result for them.
  Ref<UserIcon> AddUserWithResult(const std::string& name, const std::string& storedId = "") {
    const Ref<UserIcon> user = Users().AddUser(name, "");
    GetWindow().SetUser(user);
    Settings().Plexa_StudentId()->SetValue(storedId);
    Settings().SaveWithoutStamp(false);
    SampleRun(user, "Reading", {true})->Save(true);
    return user;
  }

  size_t ResultsOf(const std::string& name) const {
    return XmlDataRepository::GetResults(Users().GetUserIcon(name)).size();
  }

  // The teacher's name is stored for a student's session too. What tells the two apart is the
  // student_id that BeginAttach hands to PlexaConnect.
  void Link(const Ref<Auth>& session) {
    System().SetAuth(session);
    System().SetPlexa_Id(session->user_id);
    System().Plexa_LoginUsername()->SetValue(TestCloud::TeacherName);
  }

  // Returns without waiting, so that FailRequest can watch the requests come in. Earlier commands
  // are forgotten first because finished is the same for the device's whole life: a second attach
  // would otherwise end its wait on the first one's command.
  void BeginAttach(const Ref<Auth>& session) {
    Link(session);
    ForgetCommands();
    Make<PlexaConnect>(GetWindow(), session->student_id, finished, true);
  }

  void Attach(const Ref<Auth>& session) {
    BeginAttach(session);
    WaitForCommand(finished, SyncLimit);
  }

  void Attach() { Attach(_cloud.SignIn()); }

  const CommandInfo finished = CommandInfo::New();

 private:
  // A reference, so the cloud must be declared before the device and outlive it.
  TestCloud& _cloud;
};

/// Gives Ann a result, her own settings, an avatar and a morning of use.
void SeedAnn(Device& device) {
  const Ref<UserIcon> ann = device.AddUserWithResult("Ann");
  // The 17 here and the head3 below are marks that the tests look for again after a
  // synchronisation.
  device.Settings().SetMusicVolume(17);
  device.Settings().Save(false);
  const auto avatar = Make<AvatarPreferences>(device.GetWindow(), ann);
  Make<StringPreference>(*avatar, XmlPref::HeadId, "")->SetValue("head3");
  avatar->Save(false);
  // FailRequest later asks for the months of this same year, to see that usage leaves the device
  // once the server has it.
  SeedUsage(2020, 3, {{"Ann", 4, 540, 600}});
}

// Exact counts show both loss and duplication: a result sent twice would give 2 rows. The one
// seeded result brings three rows of items.
void ExpectAnnOnceOnServer(const TestCloud& cloud) {
  for (const char* table :
       {"results", "usage", "user_preferences", "software_preferences", "avatars"}) {
    EXPECT_EQ(cloud.Rows(table).size(), 1u) << table;
  }
  EXPECT_EQ(cloud.Rows("result_items").size(), 3u);
}

TEST(PlexaConnect, CarriesAStudentFromOneDeviceToAnother) {
  TestCloud cloud;
  cloud.AddStudent(cloud.TeacherId(), "Ann");
  {
    Device first(cloud);
    SeedAnn(first);
    first.Attach();
    // The second attach has nothing new to send. If it sent Ann's work again, the counts at the
    // end of the test would show it.
    first.Attach();
    EXPECT_EQ(first.ResultsOf("Ann"), 1u);
    EXPECT_FALSE(first.Find<PlexaConnect>());
  }
  // Ann is new to the one and known by name to the other; neither may send its defaults.
  for (const bool knowsAnn : {false, true}) {
    Device other(cloud);
    // A clock one day ahead makes this device's own changes later than the first one's, so its
    // defaults would win if the later date alone decided.
    other.SetDate(DateTime::Now().AddDays(1));
    if (knowsAnn) other.Users().AddUser("Ann", "");
    other.Attach();

    const Ref<UserIcon> ann = other.SignIn("Ann");
    EXPECT_EQ(other.Settings().MusicVolume(), 17);
    const auto avatar = Make<AvatarPreferences>(other.GetWindow(), ann);
    EXPECT_EQ(Make<StringPreference>(*avatar, XmlPref::HeadId, "")->Value(), "head3");
  }
  ExpectAnnOnceOnServer(cloud);
}

// Ann has no link yet and is matched by name. Dan carries the id of the server's Daniel, so he is
// matched by id and keeps his local name. The local ben differs in case, and Cy is linked to
// another id, so neither matches: fresh users Ben and Cy appear with no results. ANN and the names
// that cannot serve as a folder add nobody.
TEST(PlexaConnect, MatchesByStoredIdOrElseByExactName) {
  TestCloud cloud;
  Device device(cloud);
  const std::string annId = cloud.AddStudent(cloud.TeacherId(), "Ann");
  const std::string renamedId = cloud.AddStudent(cloud.TeacherId(), "Daniel");
  for (const char* name : {"Ben", "Cy", "ANN", "../Eve", ".hidden", "a:b", ""}) {
    cloud.AddStudent(cloud.TeacherId(), name);
  }
  device.AddUserWithResult("Ann");
  device.AddUserWithResult("ben");
  device.AddUserWithResult("Cy", "someone-else");
  device.AddUserWithResult("Dan", renamedId);
  device.ExpectLog("the name cannot be used");

  device.Attach();

  EXPECT_THAT(device.Users().ListUsers(), ElementsAre("Ann", "Ben", "Cy", "Dan"));
  // Taken as a path, the name ../Eve would climb out of its parent folder, so a stray folder is
  // looked for here.
  EXPECT_FALSE(std::filesystem::exists(device.DataFolder() / "Eve"));
  EXPECT_EQ(device.ResultsOf("Ann") + device.ResultsOf("Dan"), 2u);
  EXPECT_EQ(device.ResultsOf("Ben") + device.ResultsOf("Cy"), 0u);
  std::vector<std::string> owners;
  // The ids prove that the two results went to the right students, which a count of rows would
  // not.
  for (const auto& row : cloud.Rows("results")) owners.push_back(row.at("student_id"));
  EXPECT_THAT(owners, ElementsAre(annId, renamedId));
  EXPECT_FALSE(device.System().Plexa_SingleUser());
}

// A student's session makes Zoe the single user of the device. Ann, who was there before, is
// removed and her result is not sent to Zoe's account.
TEST(PlexaConnect, GivesAStudentsAccountOnlyThatStudentsWork) {
  TestCloud cloud;
  Device device(cloud);
  cloud.AddStudent(cloud.TeacherId(), "Zoe", "secret");
  device.AddUserWithResult("Ann");

  device.Attach(cloud.SignIn("Zoe", "secret"));

  EXPECT_THAT(device.Users().ListUsers(), ElementsAre("Zoe"));
  EXPECT_EQ(UserIcon::NameOf(device.System().Plexa_SingleUser()), "Zoe");
  EXPECT_THAT(cloud.Rows("results"), IsEmpty());
  // With no user current, Settings() is no longer Zoe's, and her student id must not have been
  // written there.
  device.GetWindow().SetUser(nullptr);
  EXPECT_EQ(device.Settings().Plexa_StudentId()->Value(), "");
}

TEST(PlexaConnect, ChangesNothingWithoutTheWholeStudentList) {
  TestCloud cloud;
  Device device(cloud);
  device.AddUserWithResult("Ann");
  device.AllowLog("");
  const auto expectNoChange = [&] {
    EXPECT_THAT(device.Users().ListUsers(), ElementsAre("Ann"));
    EXPECT_EQ(device.ResultsOf("Ann"), 1u);
  };

  // Three of the four replies begin with this complete line. A reader that took it for the whole
  // list would add Ben and remove Ann together with her result.
  const std::string ben = R"({"student_id":"7","username":"Ben"})"
                          "\n";
  for (const std::string& reply : {ben + R"({"student_id":"8","userna)", ben + "Exception: lost\n",
                                   ben + "Warning\n", std::string(R"({"error":"blocked"})")}) {
    SCOPED_TRACE(reply);
    cloud.Reply("GetEnabledStudents", reply);
    device.Attach();
    expectNoChange();
  }

  cloud.SetSessionExpiry("2001-01-01 00:00:00");
  device.Attach();
  expectNoChange();
}

// The parameter says how the server fails and the index at which request. A call builds its own
// cloud and device, so one failure leaves nothing behind for the next.
class PlexaConnectUnderFault : public ::testing::TestWithParam<ServerFault> {
 protected:
  /// False when a synchronisation makes fewer requests than that.
  bool FailRequest(size_t index) {
    SCOPED_TRACE("request " + std::to_string(index));
    TestCloud cloud;
    Device device(cloud);
    device.AllowLog("");
    cloud.AddStudent(cloud.TeacherId(), "Ann");
    SeedAnn(device);

    const Ref<Auth> session = cloud.SignIn();
    // Lets index requests pass and spoils the one after them, once. With index 3 the fourth fails,
    // which is why reached() needs more than 3 calls.
    cloud.Misbehave("", GetParam(), 1, static_cast<int>(index));
    device.BeginAttach(session);
    const auto reached = [&] { return cloud.Functions().size() > index; };
    // A stalled request may keep the finished command from coming, so for this fault the wait ends
    // as soon as the request has arrived.
    const auto stalled = [&] { return GetParam() == ServerFault::Stall && reached(); };
    device.WaitFor([&] { return !device.Dispatched(device.finished).empty() || stalled(); },
                   SyncLimit);
    if (!reached()) return false;

    // Drops the interrupted synchronisation. Ann's result must still be on the device now, before
    // the next attach can bring it back from the server.
    device.Restart();
    EXPECT_EQ(device.ResultsOf("Ann"), 1u);
    device.Attach();
    ExpectAnnOnceOnServer(cloud);
    EXPECT_EQ(device.ResultsOf("Ann"), 1u);
    EXPECT_EQ(device.Settings().MusicVolume(), 17);
    EXPECT_THAT(Usage::GetUsageMonths(2020), IsEmpty());
    return true;
  }
};

TEST_P(PlexaConnectUnderFault, LosesNothingAndIsCompletedByTheNextSignIn) {
  size_t index = 0;
  while (!HasFailure() && FailRequest(index)) ++index;
  // The index ends at the number of requests: with 25 of them, 0 to 24 are spoiled and 25 stops
  // the loop. The bound keeps the test from passing when a synchronisation ends after a few
  // requests.
  EXPECT_GT(index, 20u);
}

INSTANTIATE_TEST_SUITE_P(EachRequest, PlexaConnectUnderFault,
                         ::testing::Values(ServerFault::Status500, ServerFault::ExceptionLine,
                                           ServerFault::HtmlPage, ServerFault::CutConnection,
                                           ServerFault::Stall, ServerFault::ByteByByte));

class PlexaUploadTest : public ::testing::Test {
 protected:
  PlexaUploadTest() {
    cloud.AddStudent(cloud.TeacherId(), "Ann");
    device.Attach();
    session = device.System().GetAuth();
    // The session is put aside before the result is saved, so the result stays unsent until a test
    // hands the session back.
    device.System().SetAuth(nullptr);
    SampleRun(device.SignIn("Ann"), "Reading", {true})->Save(true);
    Preferences::SetPlexaDirty(true);
  }
  // The override is shared by the whole process and would reach later tests if it were not lifted.
  ~PlexaUploadTest() override { Engine::SetInternetReachable(std::nullopt); }

  void Upload() {
    device.ForgetCommands();
    Make<PlexaConnect>(device.GetWindow(), device.finished);
    device.WaitForCommand(device.finished, SyncLimit);
  }

  TestCloud cloud;
  Device device{cloud};
  Ref<Auth> session;
};

TEST_F(PlexaUploadTest, KeepsItsFlagsUntilTheChangesHaveArrived) {
  Engine::SetInternetReachable(false);
  Upload();
  EXPECT_TRUE(Preferences::PlexaDirty() && Results::PlexaDirty());

  Engine::SetInternetReachable(true);
  device.System().SetAuth(session);
  device.ExpectLog("refused");
  // Spoils a single request, so the Upload after the refused one goes through. Any part that did
  // arrive the first time must not be stored twice, hence the one row at the end.
  cloud.Misbehave("FindUserPreference", ServerFault::ExceptionLine);
  Upload();
  EXPECT_TRUE(Preferences::PlexaDirty());

  Upload();
  EXPECT_FALSE(Preferences::PlexaDirty());
  EXPECT_EQ(cloud.Rows("results").size(), 1u);
}

TEST_F(PlexaUploadTest, LogOffWaitsForARetryThatASwitchCanReach) {
  device.UseSwitches(ScanType::SingleSwitch);
  device.System().SetAuth(session);
  Engine::SetInternetReachable(false);
  device.GetWindow().LogOff();
  // Retrying while still offline must bring the message back and not let the log-off go ahead with
  // unsent work.
  device.SelectWithSwitches("Retry");
  EXPECT_TRUE(device.Shows("Cannot Connect to the Internet!"));
  device.SaveScreenshot("plexa-retry");

  Engine::SetInternetReachable(true);
  device.SelectWithSwitches("Retry");
  device.WaitFor([&] { return !device.Find<PlexaConnect>(); }, SyncLimit);
  device.WaitFor<Login>();
  EXPECT_EQ(cloud.Rows("results").size(), 1u);
}

}  // namespace
}  // namespace Testing
