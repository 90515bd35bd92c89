/*
 * Moves an app's clock through sign-ins, saves, suspensions and log-offs, and checks which usage
 * records end up in the monthly files and on a test server. `At` sets the time, `SaveAt` also asks
 * for a save, and `Records` reads a month's file back. The second fixture adds a signed-in server
 * and known students, and passes hand-written month files to `PlexaUpdate`. The record in progress
 * is static state, so the fixture logs off before each test.
 */
#include "frame/logs/usage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/strings.h"
#include "frame/logs/error_report.h"
#include "support/run_tool.h"
#include "support/test_app.h"
#include "support/test_cloud.h"
#include "users/preferences/system_preferences.h"
#include "users/user_manager.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Start and stop are minutes since midnight: 23:50 is 1430, and 1440 is the end of the day. The
// text has to match the stored element exactly, including the order of its attributes, as records
// are compared as strings.
std::string Record(const std::string& user, int day, int start, int stop) {
  return fmt::format(R"(<Data User="{}" Day="{}" Start="{}" Stop="{}"/>)", user, day, start, stop);
}

class UsageLog : public testing::Test {
 protected:
  Files::Path MonthFile(int month) const {
    return app.DataFolder() / "Usage" / Usage::GetFilename(2025, month);
  }

  /// As another program reads them.
  std::vector<std::string> Records(int month) const {
    // The path also asks for the year and month on the root element, so a file with a wrong
    // heading yields no records.
    const std::string path = fmt::format("/Usage[@Year=2025][@Month={}]/Data", month);
    return SplitLines(RunTool({"xmllint", "--xpath", path, MonthFile(month)}).output);
  }

  void At(int month, int day, int hour, int minute) {
    app.SetDate(DateTime(2025, month, day, hour, minute));
  }

  void SaveAt(int month, int day, int hour, int minute) {
    At(month, day, hour, minute);
    Usage::Notify(Usage::UsageEvent::Update);
  }

  // Closes any record that is still open in the static state, before the test sets its own date.
  UsageLog() { Usage::Notify(Usage::UsageEvent::Logoff); }

  TestApp app;
};

TEST_F(UsageLog, ASignInOverMidnightAtTheEndOfAMonthGoesIntoBothFiles) {
  At(3, 31, 23, 50);
  app.SignIn("Ann");
  SaveAt(3, 31, 23, 50);
  // Sign-in and save fall in the same minute, and a record of no length is not stored.
  EXPECT_FALSE(Usage::HasUsageData());
  SaveAt(3, 31, 23, 55);
  At(4, 1, 0, 10);
  // The stay is split at midnight: 1430 to 1440 goes into March, and 0 to 10 into April. The later
  // save adds nothing, as nobody is signed in.
  Usage::Notify(Usage::UsageEvent::Logoff);
  SaveAt(4, 1, 9, 0);
  EXPECT_THAT(Records(3), ElementsAre(Record("Ann", 31, 1430, 1440)));
  EXPECT_THAT(Records(4), ElementsAre(Record("Ann", 1, 0, 10)));
}

TEST_F(UsageLog, ASignInAfterTheMonthHasTurnedGoesIntoTheNewMonth) {
  At(5, 2, 8, 0);
  app.SignIn("Ann");
  At(5, 2, 8, 30);
  // Shutting down stores the open record by itself, without a save or a log-off from the test.
  app.Shutdown();
  EXPECT_THAT(Usage::GetUsageMonths(2025), ElementsAre(5));
  EXPECT_THAT(Records(5), ElementsAre(Record("Ann", 2, 480, 510)));
}

TEST_F(UsageLog, OnlyAShortSuspensionCountsAsUse) {
  At(3, 12, 9, 0);
  app.SignIn("Ann");
  // Two minutes of suspension are counted as use, but five end the record at 9:20, which is 560,
  // and begin another at 9:25, which is 565.
  for (const auto& [from, to] : {std::pair(10, 12), {20, 25}}) {
    At(3, 12, 9, from);
    app.Suspend();
    At(3, 12, 9, to);
    app.Resume();
  }
  SaveAt(3, 12, 9, 30);
  EXPECT_THAT(Records(3), ElementsAre(Record("Ann", 12, 540, 560), Record("Ann", 12, 565, 570)));
}

TEST_F(UsageLog, AnAbandonedRecordKeepsItsLastSavedStop) {
  At(3, 12, 9, 0);
  app.SignIn("Ann");
  SaveAt(3, 12, 9, 5);
  // A month has passed since the last save, so the time in between is not counted: the stop stays
  // at 9:05, which is 545, and April gets no file.
  SaveAt(4, 12, 15, 0);
  EXPECT_THAT(Records(3), ElementsAre(Record("Ann", 12, 540, 545)));
  EXPECT_FALSE(Files::IsFile(MonthFile(4)));
}

TEST_F(UsageLog, AClassSharesOneRecordThatALaterUserDoesNotJoin) {
  UserManager& users = *app.GetWindow().GetUserManager();
  At(3, 12, 9, 0);
  users.Login({users.AddUser("Ann", ""), users.AddUser("Bob", "")});
  At(3, 12, 9, 5);
  // A new sign-in closes the shared record at 545 and opens one of its own from there.
  app.SignIn("");
  SaveAt(3, 12, 9, 6);
  EXPECT_THAT(Records(3), ElementsAre(Record("Ann,Bob", 12, 540, 545), Record("", 12, 545, 546)));
  // The file already shows the open record as well, but the data in memory holds just the closed
  // one.
  ASSERT_EQ(Usage::Current()->GetData().size(), 1u);
  EXPECT_THAT(Usage::Current()->GetData()[0].Users(), ElementsAre("Ann", "Bob"));

  EXPECT_TRUE(Usage::Delete(2025, 3));
  SaveAt(3, 12, 9, 30);
  // There is nothing left to delete: the save at 9:30 did not bring the deleted month back.
  EXPECT_FALSE(Usage::Delete(2025, 3));
}

TEST_F(UsageLog, NothingIsRecordedWhileTrackingIsOff) {
  app.GetWindow().GetSystemPreferences()->SetTrackUsage(false);
  At(3, 12, 9, 0);
  app.SignIn("Ann");
  SaveAt(3, 12, 10, 0);
  EXPECT_FALSE(Usage::HasUsageData());
}

TEST_F(UsageLog, ListsOnlyProperlyNamedFilesAndSetsAnUnreadableOneAside) {
  // A name needs a year and a two-digit month from 01 to 12, which leaves the first three. Years
  // are listed newest first, but months in rising order.
  for (const char* name : {"2023.11", "2024.10", "2024.03", "2024.4", "2024.00", "2024.13", "x"}) {
    Files::Write(app.DataFolder() / "Usage" / (name + std::string(".xml")), "<Usage/>");
  }
  Files::Write(MonthFile(1), "<Usage><Data");
  app.ExpectLog("Error loading xml");
  EXPECT_THAT(Make<Usage>(2025, 1)->GetData(), IsEmpty());
  // The damaged file keeps its contents under another name, which also takes 2025 out of the list
  // of years.
  EXPECT_EQ(Files::Read(MonthFile(1).string() + ".bad"), "<Usage><Data");
  EXPECT_THAT(Usage::GetUsageYears(), ElementsAre(2024, 2023));
  EXPECT_THAT(Usage::GetUsageMonths(2024), ElementsAre(3, 10));
}

class UsageUpload : public UsageLog {
 protected:
  UsageUpload() {
    SystemPreferences& system = *app.GetWindow().GetSystemPreferences();
    system.SetPlexa_Username(TestCloud::TeacherName);
    system.SetPlexa_Password(TestCloud::TeacherPassword);
    system.SetAuth(cloud.SignIn());
    for (const char* name : {"Ann", "Bob"}) {
      app.GetWindow().GetUserManager()->AddUser(name, cloud.AddStudent(cloud.TeacherId(), name));
    }
    // This user has no student on the server, so records that name it cannot be confirmed in full.
    app.GetWindow().GetUserManager()->AddUser("Local", "");
  }

  // Replaces the February file with the given records and clears the request list, so that
  // `Functions` reports the calls of this upload alone.
  void Upload(const std::string& records) {
    Files::Write(MonthFile(2), R"(<Usage Year="2025" Month="2">)" + records + "</Usage>");
    cloud.ClearRequests();
    app.Run(Make<Usage>(2025, 2)->PlexaUpdate());
  }

  TestCloud cloud;
};

TEST_F(UsageUpload, InsertsLengthensAndThenForgets) {
  Upload(Record("Ann,Bob", 3, 600, 610));
  // A shared record becomes one row for each of its names, and the file goes once all of it is
  // stored.
  EXPECT_EQ(cloud.Rows("usage").size(), 2u);
  EXPECT_FALSE(Files::IsFile(MonthFile(2)));

  // Ann's stop grows from 610 to 620, so her row is looked up and updated. Bob's 605 is less than
  // the stored 610, so his lookup is the single call.
  Upload(Record("Ann", 3, 600, 620) + Record("Bob", 3, 600, 605));
  EXPECT_THAT(cloud.Functions(),
              ElementsAre("GetUsageDataItem", "UpdateUsageData", "GetUsageDataItem"));
  EXPECT_FALSE(Files::IsFile(MonthFile(2)));
}

TEST_F(UsageUpload, KeepsWhatTheServerHasNotConfirmedForEveryName) {
  const std::string record = Record("Ann", 3, 600, 610);
  cloud.Misbehave("GetUsageDataItem", ServerFault::Status500);
  Upload(record);
  // When the lookup fails, no insert is tried, since the row might already exist, and the record
  // waits in its file.
  EXPECT_THAT(cloud.Functions(), ElementsAre("GetUsageDataItem"));
  EXPECT_THAT(Records(2), ElementsAre(record));

  app.ExpectLog("Usage.PlexaUpdate error: ");
  cloud.Misbehave("InsertUsageData", ServerFault::ExceptionLine);
  Upload(record);
  EXPECT_THAT(Records(2), ElementsAre(record));

  // Bob can be confirmed and Local cannot, so this record stays whole, while Ann's is stored and
  // dropped from the file.
  const std::string mixed = Record("Bob,Local", 4, 600, 610);
  Upload(record + mixed);
  EXPECT_THAT(Records(2), ElementsAre(mixed));
}

TEST_F(UsageUpload, TheOpenRecordIsSentAsItGrowsAndStaysInItsFile) {
  At(3, 12, 9, 0);
  app.SignIn("Ann");
  SaveAt(3, 12, 9, 5);
  // The save alone sends the open record; no upload has been asked for yet.
  app.WaitFor([&] { return cloud.Rows("usage").size() == 1; });
  app.Run(Make<Usage>(2025, 3)->PlexaUpdate());
  // The record is still growing, so it stays in the file even though the server has it.
  EXPECT_THAT(Records(3), ElementsAre(Record("Ann", 12, 540, 545)));
}

TEST_F(UsageUpload, ARecordThatALogOffAndItsMonthBothSendIsInsertedOnce) {
  At(3, 12, 9, 0);
  app.SignIn("Ann");
  At(3, 12, 9, 5);
  cloud.ClearRequests();
  Usage::Notify(Usage::UsageEvent::Logoff);
  // The log-off has begun to send the same record. The two are carried out one after the other, so
  // the second lookup finds the row and no second insert follows.
  app.Run(Make<Usage>(2025, 3)->PlexaUpdate());
  EXPECT_THAT(cloud.Functions(),
              ElementsAre("GetUsageDataItem", "InsertUsageData", "GetUsageDataItem"));
  EXPECT_FALSE(Files::IsFile(MonthFile(3)));
}

TEST_F(UsageUpload, AnErrorReportedTwiceIsCounted) {
  app.Run(LogErrorToPlexa(Window::PlexaAuth(), "1.0.0", "broke"));
  nlohmann::json rows = cloud.Rows("errors");
  ASSERT_EQ(rows.size(), 1u);
  // Sets the server's count by hand. The second report must raise this value to 5 instead of
  // adding a row or using a count of its own.
  rows[0]["count"] = 4;
  cloud.SetRows("errors", rows);
  app.Run(LogErrorToPlexa(Window::PlexaAuth(), "1.0.0", "broke"));
  EXPECT_EQ(cloud.Rows("errors").at(0)["count"], 5);
}

}  // namespace
}  // namespace Testing
