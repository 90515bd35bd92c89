/*
 * Runs the parts that move or sound: fireworks and the logo, the recording panel, the playback of
 * recorded answers and the file chooser. Most of it happens in virtual time, stepped by frame or
 * by second, with a fed microphone for input; the chooser starts a real process, so its tests wait
 * for an answer. Each fixture gathers what its subject reports, such as commands, statuses,
 * selected rows or chosen names, and the tests compare the order and number of these reports.
 */
#include <set>

#include "base/random.h"
#include "controls/dialogs/file_chooser.h"
#include "controls/effects/firework.h"
#include "controls/effects/fireworks.h"
#include "controls/effects/playback_manager.h"
#include "controls/effects/quendry_logo.h"
#include "controls/effects/sound_recording_controls.h"
#include "controls/lists/scroll_list.h"
#include "controls/lists/scroll_list_tree_item.h"
#include "controls/options_fixture.h"
#include "data/store/xml_data_repository.h"
#include "data/tree/result_sound.h"
#include "data/tree/results.h"
#include "resources/media/sound_recording.h"
#include "support/fake_program.h"
#include "support/fed_microphone.h"
#include "support/test_content.h"

namespace Testing {
namespace {

using Celebration = OnAView;

TEST_F(Celebration, KeepsItsRocketsInTheAirAndFinishesOnceAfterTheLast) {
  // A fixed seed makes the random flights the same in each run, so the counts below can be exact.
  RandomGenerator::Shared().Seed(1);
  const CommandInfo finish = CommandInfo::New();
  // Only a weak reference is held. The display has to keep itself alive until it has finished and
  // then let go of itself, as the last check of this test confirms.
  const Weak<FireworkDisplay> unheld =
      Make<FireworkDisplay>(*view, Rect(view->GetSize()), 3, 6, finish, 10);

  std::set<std::int64_t> rockets;
  size_t mostAtOnce = 0;
  app.WaitFor([&] {
    const auto flying = view->GetSprites();
    mostAtOnce = std::max(mostAtOnce, flying.size());
    // Identifiers tell the rockets apart after they are gone, so the set counts the rockets of the
    // whole show while mostAtOnce catches its densest moment.
    for (const auto& rocket : flying) rockets.insert(rocket->UniqueId());
    return flying.empty();
  });
  EXPECT_EQ(mostAtOnce, 3u);
  EXPECT_EQ(rockets.size(), 8u);
  EXPECT_EQ(Times(finish), 1);
  EXPECT_TRUE(unheld.Expired());
}

TEST_F(Celebration, PurgedInMidFlightItReportsNothing) {
  // Both effects get the same command, so a single count of zero answers for the two of them.
  const CommandInfo finish = CommandInfo::New();
  const auto display = Make<FireworkDisplay>(*view, Rect(view->GetSize()), 5, 1, finish, 10);
  const auto logo = Make<QuendryLogo>(*view, finish, std::nullopt, 1, true);
  app.AdvanceSeconds(3);
  display->Purge();
  logo->Purge();
  // Waits well past the purge, so that a command still pending somewhere would have time to
  // arrive.
  app.AdvanceSeconds(10);
  EXPECT_TRUE(view->GetSprites().empty());
  EXPECT_EQ(Times(finish), 0);
}

TEST_F(Celebration, TheBoxCanBeAnsweredThroughItsSparks) {
  const CommandInfo ok = CommandInfo::New();
  const auto box = app.Show<Fireworks>(Words("Well done"), Words("You did it"), ok);
  // By now sparks are flying over the box, and the click has to get through them.
  app.AdvanceSeconds(2);
  app.SaveScreenshot("fireworks");
  app.Click(box->Ok());
  EXPECT_EQ(Times(ok), 1);
}

TEST_F(Celebration, TheLogoReportsShortlyAfterItHasAssembled) {
  const CommandInfo finish = CommandInfo::New();
  const auto logo = Make<QuendryLogo>(*view, finish, std::nullopt, 1, false);
  // At 3.65 seconds the logo stands straight but has not reported; by 3.95 it has. The command
  // therefore falls between the two.
  app.AdvanceSeconds(3.65);
  app.SaveScreenshot("logo");
  EXPECT_EQ(logo->Rotate(), 0);
  EXPECT_EQ(Times(finish), 0);
  app.AdvanceSeconds(0.3);
  EXPECT_EQ(Times(finish), 1);
}

class RecordingPanel : public OnAView {
 protected:
  // The values are positions among the panel's gel buttons as FindAll returns them, so they must
  // follow the order in which the panel creates them.
  enum Slot { Record, Stop, Play };
  using Status = SoundRecordingStatus;

  struct Listener : Object, ISoundRecordingHandler {
    void OnChangeStatus(SoundRecordingControls&, Status status) override { seen.push_back(status); }
    std::vector<Status> seen;
  };

  RecordingPanel() { panel->AddHandler(listener); }
  Ref<GelButton> ButtonAt(Slot slot) { return app.FindAll<GelButton>().at(slot); }

  Ref<SoundRecordingControls> panel = Make<SoundRecordingControls>(*view, nullptr, 2, false);
  Ref<Listener> listener = Make<Listener>();
};

TEST_F(RecordingPanel, RecordsToItsLimitAndPlaysBack) {
  // Feeds sound for as long as it is in scope, so it has to be a named object that lasts through
  // the whole test.
  const FedMicrophone microphone;
  EXPECT_FALSE(ButtonAt(Play)->Active());
  // Recording comes first because Play is inactive until there is something to play. Stop is never
  // clicked: 2.5 seconds go past the panel's limit of 2, and both runs end by themselves.
  for (const Slot slot : {Record, Play}) {
    app.Click(ButtonAt(slot));
    EXPECT_TRUE(ButtonAt(Stop)->Active());
    app.SaveScreenshot(slot == Play ? "recording-panel-playing" : "recording-panel-recording");
    app.AdvanceSeconds(2.5);
  }
  EXPECT_EQ(listener->seen,
            (std::vector{Status::Recording, Status::Stopped, Status::Playing, Status::Stopped}));
  EXPECT_EQ(app.Find<Alert>(), nullptr);
}

TEST_F(RecordingPanel, WarnsOfSilence) {
  // Zero makes the input silent, which is reported when the recording stops.
  const FedMicrophone microphone(0);
  app.Click(ButtonAt(Record));
  app.Click(ButtonAt(Stop));
  EXPECT_TRUE(app.Shows("Recorded only silence!"));
  EXPECT_EQ(panel->RecordingStatus(), Status::Stopped);
}

class Playback : public OnAView {
 protected:
  /// Each answer is a text and the id of its file. A recording lasts half a second.
  Ref<ScrollListTreeItem> AddRecord(
      const std::vector<std::pair<std::string, std::string>>& answers) {
    const auto list = Make<ScrollList>(*view, 300, 300);
    auto node = Make<ScrollListTreeItem>(*list, Words("Record"), Make<Results>());
    for (const auto& [text, file] : answers) {
      const auto recording = Make<ResultSound>(text);
      // The file id also becomes the caption of the row, and that is what Listen reports. An
      // answer with an empty id gives a row that has no recording behind it.
      recording->SetFileIdentifier(file);
      if (const auto path = XmlDataRepository::GetVoiceFilename(file)) {
        Files::CreateFolders(path->parent_path());
        Files::Write(*path, tone);
      }
      Make<ScrollListItem>(*node, Words(file), recording);
    }
    return node;
  }

  /// The files in the order in which their rows were selected.
  std::string Listen(double seconds) {
    // Clears the selection after noting it, so a row is written down once and would be noted again
    // if it were selected again. The walk goes on regardless, as it does not depend on the
    // selection. The notes are handed over and emptied, so each call tells only of its own time
    // span.
    for (int frame = 0; frame < seconds * 1000 / TestApp::FrameMilliseconds; ++frame) {
      app.Step();
      for (const auto& list : app.FindAll<ScrollList>()) {
        if (!list->SelectedItem()) continue;
        heard += list->SelectedItem()->Display() + ",";
        list->SetSelectedItem(nullptr);
      }
    }
    return std::exchange(heard, "");
  }

  Ref<UserIcon> user = app.SignIn("Ann");
  std::string tone = Files::Read(TestContent().AddTone("builtin/tone.wav", 0.5));
  std::string heard;
  // Is never asked to play; it shares the view so that a second manager is present while the other
  // one works.
  Ref<PlaybackManager> idle = Make<PlaybackManager>(*view);
  Ref<PlaybackManager> manager = Make<PlaybackManager>(*view);
};

TEST_F(Playback, InterleavesTheComparisonAndGoesPastARowWithoutFile) {
  const auto record = AddRecord({{"cat", "a1"}, {"owl", ""}, {"dog", "a3"}});
  manager->SetComparison(AddRecord({{"dog", "b1"}, {"cat", "b2"}}));
  manager->PlayAll(record->ChildAt(2));
  // Each answer is followed by the one with the same text from the comparison: "cat" gives a1 and
  // b2, "dog" a3 and b1. The row without a file is passed over, and the four half seconds fit well
  // into the 4 seconds.
  EXPECT_EQ(Listen(4), "a1,b2,a3,b1,");
}

TEST_F(Playback, ThePlayingRowStartsOverAndAnotherRowEndsTheWalk) {
  const auto record = AddRecord({{"cat", "a1"}, {"owl", "a2"}, {"dog", "a3"}});
  manager->Play(Ref<ScrollListItem>(record));
  EXPECT_EQ(Listen(0.4), "a1,");
  // Starts a1 over at 0.4 seconds, so it ends at 0.9 instead of 0.5. That is why nothing new is
  // selected up to 0.8 and a2 follows before 1.2.
  manager->Play(record->ChildAt(0));
  EXPECT_EQ(Listen(0.4), "");
  EXPECT_EQ(Listen(0.4), "a2,");
  // Now a2 is playing, so asking for a1 ends the walk: a1 plays alone and nothing follows it.
  manager->Play(record->ChildAt(0));
  EXPECT_EQ(Listen(3), "a1,");
}

class Chooser : public OnAView {
 protected:
  // Puts the caller's name before the answer, which shows whose request was served.
  FileChooser::ChooseFileDelegate Note(std::string caller) {
    return [this, caller](const std::string& name) { answers.push_back(caller + ":" + name); };
  }
  /// The picker is a real process, which takes no virtual time.
  void AwaitAnswer() {
    app.WaitFor([this] { return !answers.empty(); }, 36000);
  }

  std::vector<std::string> answers;
};

TEST_F(Chooser, ASecondRequestTakesOverAndTheKeysComeBack) {
  // Takes the place of the real picker: the script prints the chosen path, and the arguments it
  // was called with can be read afterwards.
  const FakeProgram zenity("zenity", "echo /pictures/cat.png");
  FileChooser::GetFolder(Note("first"), "");
  FileChooser::GetImageFile(Note("second"), "/pictures");
  // Keys are turned off while a picker is open and must come back once it has answered.
  EXPECT_TRUE(Window::DisableKeyEvents());
  AwaitAnswer();
  EXPECT_EQ(answers, std::vector<std::string>{"second:/pictures/cat.png"});
  EXPECT_FALSE(Window::DisableKeyEvents());
  EXPECT_NE(zenity.Arguments().find("| *.jpg *.jpeg *.png"), std::string::npos);
}

TEST_F(Chooser, SavingWritesTheDataAndCancellingAnswersWithNoName) {
  const std::string path = app.DataFolder() / "notes.txt";
  // Cancelling has to come first: after a save the file would exist, and the check that nothing
  // was written would fail.
  for (const bool cancel : {true, false}) {
    const FakeProgram zenity("zenity", cancel ? "exit 1" : "echo " + path);
    // Without this the answer of the previous round would end the wait at once.
    answers.clear();
    FileChooser::SaveFile("Text", "txt", "notes.txt", "hello", Note("save"), "");
    AwaitAnswer();
    EXPECT_EQ(answers.at(0), cancel ? "save:" : "save:" + path);
    EXPECT_EQ(Files::ReadIfExists(path).value_or(""), cancel ? "" : "hello");
    EXPECT_FALSE(Window::DisableKeyEvents());
  }
}

}  // namespace
}  // namespace Testing
