/*
 * Drives the app through a fixed story and collects a named picture at each stop. The steps build
 * on one another: a student is added and logs in, days of use are simulated, and a story is
 * opened, practised, read and written about before the options show results and usage. The clock
 * is set by the tour, so the dates do not depend on the day it runs. The names given to the camera
 * are the ones by which the guide's source refers to screens and spots.
 */
#include "guide/tour.h"

#include <algorithm>

#include "app/reading/preteach/pre_teach.h"
#include "app/shell/screens/book_button.h"
#include "app/shell/screens/small_button.h"
#include "controls/lists/scroll_list.h"
#include "controls/lists/scroll_list_item.h"
#include "controls/options/drop_list.h"
#include "guide/camera.h"
#include "support/lesson_student.h"
#include "support/writing_student.h"
#include "talkingbook/controls/play_sprite.h"
#include "userdialogs/login/login.h"
#include "users/avatar/avatar.h"

namespace Guide {
namespace {

using namespace Testing;

constexpr const char* Student = "Maya";
constexpr const char* StoryTitle = "Bus Stop Dog";
constexpr int ReadingPage = 2;
constexpr double SecondsOfReading = 0.5;
/// In the list of results, below the rows of the story and of its part.
constexpr int FirstRunRow = 2;
/// For fades, flying cards and the on-screen keyboard.
constexpr double SecondsToComeToRest = 2;

// One morning in March 2025 and the time the app then runs. The first entry also dates the adding
// of the student, so it should stay the earliest.
struct Visit {
  int day;
  int minutes;
};

/// What the usage chart shows.
constexpr Visit Visits[] = {{3, 25}, {5, 40}, {6, 15}, {10, 35}, {12, 50}, {13, 20}, {17, 30}};

DateTime MorningOf(int day) {
  return {2025, 3, day, 9, 30, 0};
}

// Each step starts from the screen on which the one before ended, so a step cannot be moved or
// dropped without a look at its neighbours.
class Tour {
 public:
  Screens Take() {
    AddStudent();
    LogIn();
    SpendSomeDays();
    OpenStory();
    PractiseWords();
    TakeLesson();
    ReadStory();
    Write();
    OpenOptions();
    ViewResults();
    ViewUsage();
    ChangeSettings();
    return _camera.Taken();
  }

 private:
  void AddStudent() {
    _app.SetDate(MorningOf(Visits[0].day));
    OpenOptions();
    _app.Click("Add");
    Rest();
    _app.Type(std::string(Student) + "\n");
    Rest();
    _app.Click(_app.Find<Avatar>());
    _app.Click("Finish");
    _app.Click("OK");
  }

  void LogIn() {
    _app.WaitFor<Login>();
    _camera.Take("login", {{"gears", TopLeftButton()}});
    _app.Click("OK");
    _app.WaitFor<BookButton>();
    _camera.Take("shelf", {{"story", _app.FindAll<BookButton>().front()},
                           {"logout", ButtonFor(Window::Command::LogoutRequest())},
                           {"guide", ButtonFor(Window::Command::UsersGuide())},
                           {"gears", ButtonFor(Window::Command::UserManagement())}});
  }

  // The date changes while the app is suspended, and the visit's length passes after it has
  // resumed: 25 minutes are a step of 1500 seconds. The last visit's date remains in force for the
  // rest of the tour.
  void SpendSomeDays() {
    for (const Visit& visit : Visits) {
      _app.Suspend();
      _app.SetDate(MorningOf(visit.day));
      _app.Resume();
      _app.StepBy(TimeSpan::FromSeconds(visit.minutes * 60));
    }
  }

  void OpenStory() {
    _app.OpenStory(StoryTitle);
    Rest();
    _camera.Take("title");
  }

  void PractiseWords() {
    _app.GoTo(VeskPage::StoryVocabulary);
    // The card is awaited first and then given time to come to rest, so that the picture and the
    // spot show its final place.
    const Ref<Flashcard> card = LessonStudent(_app).AwaitCard();
    Rest();
    _camera.Take("vocabulary", {{"card", card}, {"next", _app.Find<SmallButton>()}});
  }

  void TakeLesson() {
    _app.GoTo(VeskPage::PreTeach);
    // The loop goes on to the next step until there is a sentence, so the tour need not know how
    // many steps come before it.
    LessonStudent student(_app);
    while (!_app.Screen<PreTeach>()->Sentence()) student.Choose(student.NextButton());
    student.AwaitSentence();
    _camera.Take("lesson", {{"sentence", _app.Screen<PreTeach>()->Sentence()},
                            {"next", student.NextButton()}});
  }

  void ReadStory() {
    _app.GoTo(VeskPage::StoryRead);
    _app.Screen<StoryView>()->ShowPage(ReadingPage);
    Rest();
    const Ref<PlaySprite> play = _app.FindAll<PlaySprite>().front();
    _app.Click(play);
    // Much shorter than a rest, so that the picture is taken shortly after the click on the play
    // button.
    _app.AdvanceSeconds(SecondsOfReading);
    _camera.Take("reading", {{"play", play}, {"next", _app.Find<SmallButton>()}});
  }

  void Write() {
    _app.GoTo(VeskPage::StoryWrite);
    WritingStudent student(_app);
    student.WriteUntil(WritingPages::Reason2);
    student.Choose();
    student.Put(0, 0);
    Rest();
    _camera.Take("writing", {{"card", student.Cards().Cards().back()},
                             {"box", student.Cards().Targets().back()},
                             {"next", student.Screen().NextButton()}});
    // The picture is already taken; the writing is carried on to a later page before the tour
    // leaves it.
    student.WriteUntil(WritingPages::Read);
    _app.GoTo(VeskPage::Intro);
  }

  // Serves both the adding of the student at the start and the views of results, usage and
  // settings at the end.
  void OpenOptions() {
    _app.Send(Window::Command::UserManagement());
    _app.WaitForText("Options");
    _app.Settle();
  }

  void ViewResults() {
    _camera.Take("options");
    _app.Click("Results");
    const Ref<ScrollList> list = _app.WaitFor<ScrollList>();
    _app.Click(list->Item(FirstRunRow));
    _app.Click("View");
    Rest();
    _camera.Take("results");
    // One call for the run that was opened and one for the list of results beneath it.
    CloseDialog();
    CloseDialog();
  }

  void ViewUsage() {
    _app.Click("Usage");
    _camera.Take("usage");
    CloseDialog();
  }

  void ChangeSettings() {
    _app.Click("Settings");
    _app.Click("Program Settings");
    _camera.Take("settings");
    _app.Click("System");
    _app.Click(ListLabelled("Scanning"));
    _app.Click("Single Switch");
    _camera.Take("switches");
  }

  // Looks for the command and not for a caption, so it also finds buttons without text. The first
  // match counts.
  Ref<Button> ButtonFor(const CommandInfo& command) const {
    for (const Ref<Button>& button : _app.FindAll<Button>()) {
      if (button->Command() == command) return button;
    }
    throw TestStuck("A button that the guide points at is gone");
  }

  Ref<DropList> ListLabelled(const std::string& label) const {
    for (const Ref<DropList>& list : _app.FindAll<DropList>()) {
      // A list without a label is passed over; the test must come before the label is read.
      if (list->Label() && list->Label()->ToString() == label) return list;
    }
    throw TestStuck("No list is labelled " + label);
  }

  // The smallest sum of X and Y wins: a button at (10, 12) has 22 and beats one at (700, 5) with
  // 705. At least one button must be present, since the minimum of an empty range is undefined.
  Ref<Button> TopLeftButton() const {
    return std::ranges::min(_app.FindAll<Button>(), {}, [](const Ref<Button>& button) {
      return button->ActualBounds().X + button->ActualBounds().Y;
    });
  }

  // Rests afterwards, so that the next step meets the screen underneath at rest.
  void CloseDialog() {
    _app.Find<ModalDialog>()->Close();
    Rest();
  }

  void Rest() { _app.AdvanceSeconds(SecondsToComeToRest); }

  // Declared before the camera, which is built from it and has to be destroyed first.
  VeskApp _app{""};
  Camera _camera{_app};
};

}  // namespace

Screens TakeTour() {
  // The screens are returned by value and so outlast the app, which ends with this temporary.
  return Tour().Take();
}

}  // namespace Guide
