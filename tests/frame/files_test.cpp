/*
 * Works on real files in a host's data folder to check when the error log starts a new heading or
 * a new file, and how path, load, save, copy and delete helpers treat bad names and failed
 * operations. The log tests share a fixture that sets the virtual clock to noon and reads the log
 * back through `Lines`. The path tests create a host of their own and announce the log messages
 * they expect before making the calls that cause them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>

#include "base/clock.h"
#include "base/files.h"
#include "base/scope_exit.h"
#include "base/strings.h"
#include "base/version.h"
#include "engine/image/texture.h"
#include "frame/logs/error.h"
#include "frame/utils/file_path.h"
#include "support/headless_host.h"

namespace Quendry {
namespace {

using testing::_;
using testing::ElementsAre;

class ErrorLog : public testing::Test {
 protected:
  ErrorLog() {
    host.AllowLog("");
    // The log's age is judged by the file's own time stamp.
    Files::Write(host.DataFolder() / "probe", "");
    // Takes the date from the file system, so that the virtual clock and the log's time stamp
    // agree on the day. Noon keeps the short advances in the tests well away from midnight.
    today = Files::LastWriteTime(host.DataFolder() / "probe").Date() + TimeSpan::FromHours(12);
    Clock::SetVirtualDate(today);
  }
  // The setting is static and one test turns it off; restoring it here works even when that test
  // fails.
  ~ErrorLog() override { Error::SetEraseDaily(true); }

  static std::vector<std::string> Lines() { return SplitLines(Error::EmailText()); }

  Testing::HeadlessHost host;
  DateTime today;
};

TEST_F(ErrorLog, HeadsEachBurstOfMessages) {
  EXPECT_FALSE(Error::HasLog());
  // Without arguments the text is not treated as a format, so the braces are written as they
  // stand.
  Error::WriteLine("first {}");
  // After 29 seconds the message still joins the burst. The 30 seconds further down start another,
  // with a blank line, the version and one more heading line, matched by `_`.
  Clock::Advance(TimeSpan::FromSeconds(29));
  Error::WriteLine("second", std::runtime_error("why"));
  Clock::Advance(TimeSpan::FromSeconds(30));
  Error::WriteLine("{0} of {1}", 3, "3");
  EXPECT_THAT(Lines(), ElementsAre(ProgramVersion(), _, "first {}", "second", "why", "",
                                   ProgramVersion(), _, "3 of 3"));
}

TEST_F(ErrorLog, StartsAnewEachDayOrAtLeastEachYear) {
  Error::WriteLine("today");
  // A log that is newer than the clock is kept, so setting the clock back loses nothing.
  Clock::SetVirtualDate(today.AddDays(-1));
  Error::WriteLine("clock set back");
  EXPECT_THAT(Lines(), testing::Contains("today"));

  Clock::SetVirtualDate(today.AddDays(1));
  Error::WriteLine("tomorrow");
  EXPECT_THAT(Lines(), ElementsAre(_, _, "tomorrow"));

  Error::SetEraseDaily(false);
  // With daily erasing off, a later day in the same year keeps the log. Two hours after 23:00 on
  // 31 December it is 01:00 in the next year, and the log starts anew.
  Clock::SetVirtualDate(DateTime(today.Year(), 12, 31, 23, 0, 0, DateTimeKind::Local));
  Error::WriteLine("same year");
  EXPECT_THAT(Lines(), testing::Contains("tomorrow"));
  Clock::Advance(TimeSpan::FromHours(2));
  Error::WriteLine("new year");
  EXPECT_THAT(Lines(), ElementsAre(_, _, "new year"));
}

TEST_F(ErrorLog, TheVersionsFilterSilencesItsFirstLine) {
  // The filter holds first lines that are already known. "known" is therefore not logged, while
  // "new" is logged and added to the filter, which silences it from then on.
  const Files::Path filter = host.DataFolder() / (ProgramVersion() + ".log");
  Files::Write(filter, "known\n");
  Error::WriteLine("known");
  Error::WriteLine("new");
  EXPECT_THAT(Lines(), ElementsAre(_, _, "new"));
  EXPECT_EQ(Files::Read(filter), "known\nnew\n");
}

TEST_F(ErrorLog, FallsBackOnTheStandardOutput) {
  // A folder in the place of the log file makes opening it fail, so the reason and the message go
  // to the standard output.
  Files::CreateFolders(Error::Filename());
  testing::internal::CaptureStdout();
  Error::WriteLine("lost");
  EXPECT_THAT(SplitLines(testing::internal::GetCapturedStdout()),
              ElementsAre(testing::StartsWith("Unable to write error to Error.log: "), "lost"));
}

TEST(FilePath, KeepsNamesInsideTheirFolder) {
  Testing::HeadlessHost host;
  // Without a user name the file lies directly in the data folder. The `true` in the next call
  // also creates the user's folder.
  EXPECT_EQ(FilePath::GetUserPath("", "prefs.xml"), host.DataFolder() / "prefs.xml");
  EXPECT_EQ(FilePath::GetUserPath("Ann", "a.xml", true), host.DataFolder() / "Users/Ann/a.xml");
  EXPECT_TRUE(Files::IsFolder(host.DataFolder() / "Users/Ann"));

  host.ExpectLog("Invalid name in a path");
  // A user name has to be a single plain folder name: "Ann/Results" is refused although it would
  // stay inside the data folder.
  for (const char* name : {"..", ".", "../Ann", "/etc", "Ann/Results"}) {
    EXPECT_THROW(FilePath::GetUserPath(name, "", true), std::invalid_argument) << name;
  }
  for (const char* file : {"../Bob/prefs.xml", "/etc/passwd"}) {
    EXPECT_THROW(FilePath::GetUserPath("Ann", file), std::invalid_argument) << file;
  }

  host.ExpectLog("Error deleting directory");
  // Both paths amount to the data folder itself, so deleting is refused and logged, and Ann's
  // folder survives. "Users" lies inside it and goes with its contents.
  FilePath::DeleteDirectory(host.DataFolder() / "Users/..");
  FilePath::DeleteDirectory(host.DataFolder() / "");
  EXPECT_TRUE(Files::IsFolder(host.DataFolder() / "Users/Ann"));
  FilePath::DeleteDirectory(host.DataFolder() / "Users");
  EXPECT_FALSE(Files::IsFolder(host.DataFolder() / "Users"));
}

TEST(FilePath, FailuresAreLoggedAndHarmNoFile) {
  Testing::HeadlessHost host;
  const Files::Path a = host.DataFolder() / "new/a.txt", b = host.DataFolder() / "b.txt";
  // A missing file is no error: the result is an empty document or a null texture, and nothing is
  // logged, as no message has been announced yet.
  EXPECT_FALSE(FilePath::LoadXDocument(a)->document_element());
  EXPECT_EQ(FilePath::LoadTexture(a), nullptr);
  // Saving creates the folder "new" on the way. The text "<a" is neither complete XML nor a
  // picture, so both loads below fail on a file that exists.
  ASSERT_TRUE(FilePath::SaveTextDocument(a, "<a"));
  ASSERT_TRUE(FilePath::SaveTextDocument(b, "b"));

  for (const char* line : {"Error loading xml", "Error loading picture", "Error copying: ",
                           "already exists", "Error saving ", "Invalid filename"}) {
    host.ExpectLog(line);
  }
  EXPECT_FALSE(FilePath::LoadXDocument(a)->document_element());
  EXPECT_EQ(FilePath::LoadTexture(a), nullptr);
  // The target exists, so copying and moving both give up; the contents read back below show that
  // `a` and `b` are untouched.
  FilePath::Copy(a, b);
  FilePath::Move(a, b);
  EXPECT_THROW(FilePath::SaveTextDocument("", "x"), std::logic_error);
  {
    // Makes each write fail as if the disk were full; 0 lets other operations through.
    Files::SetFaultInjector([](Files::Operation operation, const Files::Path&) {
      return operation == Files::Operation::Write ? ENOSPC : 0;
    });
    // The injector is static, so it is removed on leaving the block, even by an exception.
    const ScopeExit repair([] { Files::SetFaultInjector({}); });
    EXPECT_FALSE(FilePath::SaveTextDocument(b, "x"));
    // By default a failed save returns false; with `false` as the last argument it throws.
    EXPECT_THROW(FilePath::SaveTextDocument(b, "x", false), FileError);
  }
  EXPECT_EQ(FilePath::LoadTextDocument(a), "<a");
  EXPECT_EQ(FilePath::LoadTextDocument(b), "b");

  ASSERT_TRUE(FilePath::SaveTexture(b, Engine::Texture(3, 2)));
  EXPECT_EQ(FilePath::LoadTexture(b)->Width(), 3);
}

}  // namespace
}  // namespace Quendry
