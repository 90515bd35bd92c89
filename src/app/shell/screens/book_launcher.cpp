/*
 * Runs the title page of a story: it downloads and loads the content, builds three activity
 * buttons, and then lets SetMode show chapters or activities. What the page does by itself travels
 * as queued commands that come back to HandleCommand. Each command is a member that
 * KillAutoCommands can replace, which is how pending actions are cancelled. Choosing a chapter
 * rebinds the story before the mode changes.
 */
#include "app/shell/screens/book_launcher.h"

#include "app/shell/assets/english.h"
#include "app/shell/assets/vesk_resources.h"
#include "app/shell/content/writing.h"
#include "app/shell/screens/big_button.h"
#include "app/shell/screens/content_download.h"
#include "app/shell/window/vesk_window.h"
#include "frame/scanning/scan_group.h"
#include "resources/media/sound.h"
#include "talkingbook/document/glossary.h"
#include "talkingbook/talking_text.h"
#include "ui/elements/sprite.h"

namespace Vesk {
namespace {

using Sounds = VeskResources::Sounds;
using Symbols = VeskResources::Symbols;
using SpokenNames = VeskResources::Scanning;

constexpr TimeSpan TitleReadingDelay = TimeSpan::FromSeconds(1);
constexpr int ContentZ = 100;

struct Activity {
  VeskPage Page;
  Ref<SpriteResource> Icon;
  Ref<TextResource> Name;
  Ref<SpeechResource> ClickSpeech;
  // Falls back on the click speech when only four values are given. Members are initialised in
  // order, so ClickSpeech must stay declared before it.
  Ref<SpeechResource> ScanSpeech = ClickSpeech;
};

/// The button stays down while it speaks its name, and acts afterwards.
Ref<Button> AddActivityButton(View& owner, const Activity& activity) {
  const auto button = Make<BigButton>(owner, activity.Icon, activity.Name);
  button->SetCommand(VeskCommands::LoadPage(activity.Page));
  button->SetScanSpeakSound(activity.ScanSpeech);

  const auto speech = Make<Sound>(owner, activity.ClickSpeech);
  speech->SetAuditoryScanningBehavior(AuditoryScanningBehaviorType::SkipPlayback);
  button->SetClickSound(speech);
  // Ties the delay to the length of the recording, so a longer name postpones the action by as
  // much.
  button->SetClickDelay(speech->Duration());
  owner.Scanning()->Add(button);
  return button;
}

}  // namespace

void BookLauncher::Init(VeskWindow& owner, bool fromExit, bool finishedPreview) {
  _fromExit = fromExit;
  _finishedPreview = finishedPreview;
  BaseView::Init(owner, English::ProgramName(), /*musicInBackground=*/true, _leaveCommand);
}

void BookLauncher::Purge() {
  // The routine works on this page's members, so it is stopped before the base class tears the
  // page down.
  _setMode.Stop();
  KillAutoCommands();
  BaseView::Purge();
}

Routine BookLauncher::Load() {
  const Ref<Story> story = GetStory();
  VeskWindow& window = GetVeskWindow();
  // A local of the coroutine, so its dialog closes on each way out, including the early return
  // below.
  const ContentDownload download(window, {{story->MainTitle(), story->Icon()->FullPathname()}});
  co_await download.Dialog();
  // A part that fails to load ends the page here, before the book and the buttons exist.
  if (!co_await LoadStory()) {
    window.SetCurrentStory(nullptr);
    QueueCommand(VeskCommands::LoadPage(VeskPage::Intro));
    co_return;
  }

  BindStory();
  _book = Make<Sprite>(*this, VeskResources::Graphics::Book());
  _book->SetName("Book");
  AddActivityButtons();
  co_await BaseView::Load();

  LayOut();
  // The title is read by itself once per opened story. After a preview Main is set up regardless,
  // because it then plays the recap.
  if (!window.CurrentStorySaid() || _finishedPreview) {
    window.SetCurrentStorySaid(true);
    SetMainFunction([this] { Main(); });
  }
  // Chapters come first only for a story of several parts that was opened afresh; either flag goes
  // straight to the activities.
  SetMode(story->HasMultiParts() && !_fromExit && !_finishedPreview);
}

RoutineOf<bool> BookLauncher::LoadStory() {
  // Goes through all parts, not just the chosen one, and stops at the first that isn't loaded
  // afterwards.
  for (const Ref<StoryPart>& part : GetStory()->Parts()) {
    co_await part->PartialLoad();
    if (!part->IsPartialLoaded()) co_return false;
  }
  if (const Ref<Writing> writing = GetStory().As<Writing>()) {
    for (const Ref<WritingPart>& part : writing->WritingParts()) {
      co_await part->PartialLoad();
      if (!part->IsPartialLoaded()) co_return false;
    }
  }
  co_await GetStory()->GetGlossary()->Load();
  co_return true;
}

void BookLauncher::AddActivityButtons() {
  _btnVocabulary = AddActivityButton(*this, {VeskPage::StoryVocabulary, Symbols::Vocab(),
                                             English::Vocabulary(), Sounds::Vocabulary()});
  if (IsWriting()) {
    _btnPrepare = AddActivityButton(*this, {VeskPage::PreTeach, Symbols::PreTeach(),
                                            English::PreTeach(), SpokenNames::PreTeach()});
    _btnRead =
        AddActivityButton(*this, {VeskPage::StoryRead, Symbols::Write(), English::ReadAndWrite(),
                                  Sounds::ReadAndWrite(), SpokenNames::ReadAndWrite()});
  } else {
    _btnPrepare = AddActivityButton(*this, {VeskPage::StoryPreview, Symbols::PreTeachOpinionApple(),
                                            English::Prediction(), Sounds::Prediction()});
    _btnRead = AddActivityButton(*this, {VeskPage::StoryRead, Symbols::Intro(), English::Read(),
                                         Sounds::Read(), SpokenNames::Read()});
  }
}

void BookLauncher::LayOut() {
  _book->Place((Width() - _book->Width()) / 2, (Height() - _book->Height()) / 2, ContentZ);
  const Rect book = _book->Bounds();
  const double centerLine = (book.Right() + SafeBounds().Right()) / 2;
  // The three buttons start at the top of the book. For a book 600 high and buttons 150 high the
  // gap is 37.5, so they lie at 0, 187.5 and 375 from its top, with two gaps (75) left below.
  const double gap = (book.Height - 3 * _btnVocabulary->Height()) / 4;

  double y = book.Y;
  for (const Ref<Button>& button : {_btnVocabulary, _btnPrepare, _btnRead}) {
    button->Place(centerLine - button->Width() / 2, y, ContentZ);
    y += button->Height() + gap;
  }
}

void BookLauncher::Main() {
  if (!_finishedPreview) {
    QueueCommand(_cmdAutoRead, TitleReadingDelay);
    return;
  }
  const auto predictions = GetVeskWindow().GetAnswered(QuestionType::Prediction);
  // With no prediction to repeat, the page waits for the student and doesn't go on to the reading.
  if (predictions.empty()) return;
  _recap.Play(*this, *GetStory(), *predictions.back(), _cmdClickStoryRead);
}

bool BookLauncher::AskToExit() const {
  return GetVeskWindow().HasAnswers();
}

bool BookLauncher::HandleCommand(const CommandInfo& command) {
  // Chapter buttons send _tocCommand with their index as an int. Without that index the command
  // goes on to the base class.
  const std::optional<int> part = command.Info().As<int>();
  // The title may be missing while the page switches modes, so the command is then passed on
  // instead.
  if (command == _cmdAutoRead && _title) {
    _title->Click();
  } else if (command == _leaveCommand) {
    Leave();
  } else if (command == _tocCommand && part) {
    ChooseChapter(*part);
  } else if (command == _cmdClickStoryRead) {
    _btnRead->Click();
  } else {
    return BaseView::HandleCommand(command);
  }
  return true;
}

void BookLauncher::Leave() {
  // Steps back from a chapter's activities to the list of chapters. From that list, from a story
  // of one part, or before the book exists, it leaves for the shelf.
  if (_book && _tableOfContents.empty() && GetStory()->HasMultiParts()) {
    SetMode(true);
  } else {
    QueueCommand(VeskCommands::LoadPage(VeskPage::Intro));
  }
}

void BookLauncher::ChooseChapter(int part) {
  VeskWindow& window = GetVeskWindow();
  // The part must be set before BindStory, which takes the narration and glossary of the chosen
  // part.
  GetStory()->SetPart(part);
  BindStory();
  window.ResetResults();
  // A student who scans has just heard the chapter's name.
  _announceChapter = window.GetPreferences()->GetScanType() == ScanType::Disabled;
  SetMode(false);
}

void BookLauncher::KillAutoCommands() {
  // A command already queued can't be recalled, but it no longer equals the new member, so
  // HandleCommand doesn't act on it when it arrives.
  _cmdAutoRead = CommandInfo::New();
  _cmdClickStoryRead = CommandInfo::New();
  _announceChapter = false;
  _recap.Stop();
}

void BookLauncher::StopAudio() {
  KillAutoCommands();
  BaseView::StopAudio();
}

void BookLauncher::OnButtonClick() {
  // A press means the student has taken over, so automatic reading and the recap end before the
  // click is processed.
  StopAudio();
  BaseView::OnButtonClick();
}

}  // namespace Vesk
