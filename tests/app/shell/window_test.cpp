/*
 * Checks the app's main window: which view a page command leads to, when the music plays, what
 * logging off clears, and how a student's options are stored. Two further groups stand apart from
 * the window: the arithmetic that places books on the shelf, and the program's command line
 * options, run as a separate process. The window tests make their own app and look at the views
 * and sounds that remain after a command.
 */
#include <gmock/gmock.h>

#include "app/shell/dialogs/about.h"
#include "app/shell/screens/book_launcher.h"
#include "app/shell/screens/intro.h"
#include "base/paths.h"
#include "base/version.h"
#include "controls/options/drop_list.h"
#include "controls/options/tab_control.h"
#include "support/run_tool.h"
#include "support/vesk_app.h"

namespace Vesk {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Testing::VeskApp;

bool PlaysMusic(VeskApp& app) {
  return testing::Value(app.Playing(), Contains("vesk-loop.mp3"));
}

TEST(VeskWindowTest, PagesThatNeedAStoryKeepTheScreenAndUnknownOnesShowTheShelf) {
  VeskApp app;
  // Holding the first shelf lets the test compare instances, so a shelf that was merely built anew
  // would fail, and lets it ask at the end whether the old one was destroyed.
  const Ref<View> shelf = app.Main().CurrentView();
  for (const VeskPage page :
       {VeskPage::StoryTitle, VeskPage::StoryRead, VeskPage::StoryWrite, VeskPage::GameTest}) {
    app.Send(VeskCommands::LoadPage(page));
    EXPECT_EQ(app.Main().CurrentView(), shelf);
  }
  app.Send(VeskCommands::LoadBook());
  EXPECT_EQ(app.Main().CurrentView(), shelf);

  // 14 and -1 are cast to the enum without a named page; Results has a name but leads to the shelf
  // as well.
  for (const VeskPage page : {VeskPage{14}, VeskPage{-1}, VeskPage::Results}) {
    app.GoTo(page);
    // Exactly one view may remain, so repeated page changes do not pile up views.
    EXPECT_THAT(app.Main().ReversedViews(), ElementsAre(app.Screen<Intro>()));
  }
  EXPECT_TRUE(shelf->Destroyed());
}

TEST(VeskWindowTest, OnlyTheFirstShelfOfASignInSpeaksTheProgramsName) {
  VeskApp app;
  EXPECT_THAT(app.Playing(), Contains("VeskoraWrite.mp3"));
  app.GoTo(VeskPage::Intro);
  // An exact match: after the second visit the music plays without the spoken name.
  EXPECT_THAT(app.Playing(), ElementsAre("vesk-loop.mp3"));
}

TEST(VeskWindowTest, MusicPlaysOverTheShelfTheTitlePageAndTheAboutBox) {
  VeskApp app;
  app.OpenStory("Side by Side");
  EXPECT_TRUE(PlaysMusic(app));

  // An ordinary dialog silences the music; the About box opened above it brings the music back.
  const auto dialog = app.Show<ModalDialog>(TextResource::Empty(), 300.0, 200.0);
  EXPECT_FALSE(PlaysMusic(app));
  app.Send(Window::Command::About());
  app.Settle();
  EXPECT_TRUE(PlaysMusic(app));
  app.SaveScreenshot("about");
  app.Click("About Veskora: WRITE");
  app.Click("Word lists: SCOWL");
  // With the About box gone the plain dialog is in front again, so the music must be silent until
  // that closes too.
  EXPECT_FALSE(app.Find<About>() || PlaysMusic(app));

  dialog->Close();
  app.Step();
  EXPECT_TRUE(PlaysMusic(app));
  app.Prefs().SetMusicVolume(0);
  app.GoTo(VeskPage::Intro);
  EXPECT_FALSE(PlaysMusic(app));
}

TEST(VeskWindowTest, NothingOfAStudentStaysOnScreenOrSoundsAfterLoggingOff) {
  VeskApp app;
  app.OpenStory("Side by Side");
  app.AdvanceSeconds(1.5);
  app.Main().LogOff();
  app.Settle();
  app.SaveScreenshot("logged-off");
  EXPECT_FALSE(app.Find<BookLauncher>());
  EXPECT_THAT(app.Playing(), testing::IsEmpty());
}

TEST(VeskWindowTest, TheOptionsTabStoresAStudentsSettingsOnlyWhenConfirmed) {
  VeskApp app;
  app.Prefs().PrefTimeDelay()->SetValue(500);
  {
    const auto dialog = app.Show<ModalDialog>(TextResource::Empty(), 950.0, 600.0);
    const auto tabs = Make<TabControl>(*dialog, dialog->DefaultFont(), 860.0, 450.0);
    app.Main().OnLoadOptions(tabs);
    app.Settle();
    app.SaveScreenshot("options-tab");

    app.Click("2 sec");
    app.Click("8 sec");
    app.Click("Auto-read");
    app.Click("Omit picture cues");
    app.Click("Allow change mind");
    // The click has switched the box off, yet the preference still reads true, because OnOk is
    // what carries the change over.
    EXPECT_TRUE(app.Prefs().PrefAutoRead()->Value());
    EXPECT_TRUE(tabs->OnOk());
  }

  const VeskPreferences& saved = app.Prefs();
  // "8 sec" is stored in milliseconds, and it replaces the 500 set at the start.
  EXPECT_EQ(saved.PrefTimeDelay()->SavedValue(), 8000);
  EXPECT_FALSE(saved.PrefAutoRead()->SavedValue() || saved.PrefAllowChangeMind()->SavedValue());
  EXPECT_TRUE(saved.PrefOmitSymbols()->SavedValue());
  EXPECT_FALSE(saved.OmitSymbol() || saved.DelayNextButton());

  // Settings belong to a student: Ben gets 5000, not the 8000 just saved.
  app.SignIn("Ben");
  EXPECT_EQ(app.Prefs().TimeDelay(), 5000);
}

TEST(ShelfTest, BooksAreSpreadEvenlyOverOneOrTwoRows) {
  const auto arrange = [](int count) {
    return Intro::ArrangeBooks(count, {200, 100}, {1080, 620});
  };
  EXPECT_THAT(arrange(2), ElementsAre(Rect(256, 260, 200, 100), Rect(622, 260, 200, 100)));
  // The odd book is centred in its row: (1080 - 200) / 2 = 440.
  EXPECT_THAT(arrange(3), ElementsAre(Rect(256, 160, 200, 100), Rect(622, 160, 200, 100),
                                      Rect(440, 360, 200, 100)));
  // Seven books shrink to 0.85 of their size, 200 by 100 becoming 170 by 85. Index 3 still stands
  // in the upper row and index 4 starts the lower one, so four stand above three.
  EXPECT_EQ(arrange(7).at(3), Rect(800, 170, 170, 85));
  EXPECT_EQ(arrange(7).at(4), Rect(167, 365, 170, 85));
}

TEST(ProgramTest, AnswersItsOptionsWithoutADisplay) {
  const auto run = [](const std::string& option) {
    // The display variables are removed from the environment, so an option that needed a window
    // could not be answered.
    return Testing::RunTool(
        {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", Paths::Program() / "veskora", option});
  };
  EXPECT_EQ(run("--version").output, "Veskora " + ProgramVersion() + "\n");
  EXPECT_THAT(run("--help").output, testing::StartsWith("Usage: veskora"));
  EXPECT_EQ(run("--frobnicate").exitCode, 2);
}

}  // namespace
}  // namespace Vesk
