/*
 * Checks the helpers that deal with the desktop, the user's culture and the data folder. Fake
 * programs stand in for xdg-open and zenity, record the arguments they get and play out a scripted
 * result. Culture and data folder are state shared by the whole process, so the tests that change
 * them set them back at the end. Crashes are raised in child processes, and their reports are read
 * back in the parent.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "base/paths.h"
#include "base/scope_exit.h"
#include "engine/system/crash_reports.h"
#include "engine/system/device_id.h"
#include "engine/system/file_picker.h"
#include "engine/system/locale.h"
#include "engine/system/opener.h"
#include "support/fake_program.h"
#include "support/log_capture.h"
#include "support/run_routine.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Testing::FakeProgram;
using testing::HasSubstr;
using Testing::ResultOf;

// The recorded arguments come one to a line, so the spaces and shell characters arriving on a
// single line show that nothing split or ran them. A leading dash gets "./" in front, which keeps
// xdg-open from reading the text as an option.
TEST(Opener, PassesOneArgumentWithoutAShell) {
  const FakeProgram opener("xdg-open");
  EXPECT_TRUE(ResultOf(OpenWithSystem("a b; $(exit 1) *.pdf")));
  EXPECT_TRUE(ResultOf(OpenWithSystem("--help")));
  EXPECT_EQ(opener.Arguments(), "a b; $(exit 1) *.pdf\n./--help\n");
}

TEST(Opener, ReportsFailuresWithoutTheAddress) {
  const Testing::LogCapture log;
  const FakeProgram opener("xdg-open", "exit 3");
  EXPECT_FALSE(ResultOf(OpenWithSystem("https://example.org/?key=secret")));
  EXPECT_FALSE(ResultOf(OpenWithSystem(std::string(MaxOpenLength + 1, 'x'))));
  // The match is exact, so a line containing the address would fail the test.
  EXPECT_THAT(log.Lines(), ElementsAre("xdg-open failed with exit code 3",
                                       "Cannot run xdg-open: Argument list too long"));
}

TEST(FilePicker, GivesThePathOrNothing) {
  const FilePickerRequest request{
      .folder = "/photos", .filterName = "Pictures", .patterns = {"*.jpg", "*.png"}};
  const FakeProgram picks("zenity", "echo '/photos/my cat.png'");
  EXPECT_EQ(ResultOf(PickFile(request)), "/photos/my cat.png");
  EXPECT_EQ(picks.Arguments(),
            "--file-selection\n--filename=/photos/\n--file-filter=Pictures | *.jpg *.png\n");

  // The exit code outweighs the output: what a failing program printed is not taken for a path.
  const FakeProgram cancels("zenity", "echo noise; exit 1");
  EXPECT_EQ(ResultOf(PickFile(request)), "");

  setenv("PATH", "/nowhere", 1);
  EXPECT_EQ(ResultOf(PickFile(request)), "");
}

TEST(Locale, FollowsTheCulture) {
  const ScopeExit restore([] { Locale::SetCultureName(""); });
  const DateTime date(2024, 3, 9, 14, 5, 30);

  Locale::SetCultureName("C.UTF-8");
  EXPECT_EQ(Locale::CultureName(), "en-US");
  std::vector<std::string> names{"Zoe", "émile", "adam", "Ben"};
  // Plain byte order would give Ben, Zoe, adam, émile, with capitals first and the accented letter
  // last.
  std::ranges::sort(names, [](auto& a, auto& b) { return Locale::Compare(a, b) < 0; });
  EXPECT_THAT(names, ElementsAre("adam", "Ben", "émile", "Zoe"));
  EXPECT_EQ(Locale::DateAndTime(date), "3/9/2024 2:05:30 PM");
  EXPECT_EQ(Locale::ShortDate(DateTime::Min()), "1/1/1");
  for (const char* text : {"3/9/2024", " 3/9/24 ", "2024-03-09"}) {
    EXPECT_EQ(Locale::ParseDate(text), date.Date()) << text;
  }
  // 2024 has a 29 February but no 30th, and the date is refused instead of rolling over into
  // March.
  for (const char* text : {"", "2/30/2024", "3/9/2024 x", "soon"}) {
    EXPECT_EQ(Locale::ParseDate(text), std::nullopt) << text;
  }

  // The encoding and the modifier after "@" are dropped, and the underscore becomes a hyphen. This
  // culture puts the day first, so 9.3. is 9 March.
  Locale::SetCultureName("de_AT.UTF-8@euro");
  EXPECT_EQ(Locale::LanguageCode(), "de");
  EXPECT_EQ(Locale::CultureName(), "de-AT");
  EXPECT_EQ(Locale::MonthAndYear(date), "März 2024");
  EXPECT_EQ(Locale::ParseDate("9.3.2024"), date.Date());

  Locale::SetCultureName("tr-TR");
  EXPECT_EQ(Locale::ToUpper("i"), "İ");
}

// Points the data folder at a temporary one. The destructor's body runs before _data is destroyed,
// so the path is reset while the folder still exists.
class DataFolderTest : public testing::Test {
 protected:
  DataFolderTest() { Paths::SetData(_data.Path()); }
  ~DataFolderTest() override { Paths::SetData({}); }

  Testing::TempFolder _data;
};

TEST_F(DataFolderTest, DeviceIdBelongsToTheDataFolder) {
  const std::string id = DeviceId();
  Paths::SetData(_data / "other");
  EXPECT_NE(DeviceId(), id);
  // Going back must bring back the first id, so neither one id for the whole process nor a fresh
  // one at each switch would pass.
  Paths::SetData(_data.Path());
  EXPECT_EQ(DeviceId(), id);
}

TEST_F(DataFolderTest, EachCrashIsReportedOnce) {
  for (const int signal : {SIGSEGV, SIGABRT}) {
    // The statement runs in a child process, so the handlers are never installed in the test
    // itself. The child must still die of the signal, which means a handler may not swallow it.
    EXPECT_EXIT((CrashReports::Install(), raise(signal)), testing::KilledBySignal(signal), "");
  }
  EXPECT_THAT(CrashReports::Take(), ElementsAre(HasSubstr("SIGSEGV\n"), HasSubstr("SIGABRT\n")));
  EXPECT_THAT(CrashReports::Take(), ElementsAre());
}

}  // namespace
}  // namespace Engine
