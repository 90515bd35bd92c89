/*
 * Runs the game's four pages, each of which goes from instruction to pop-up to praise. ShowPage
 * fills the pop-up but leaves it hidden; the first press of Next opens it, and a later one gives
 * the selected choice. A right choice starts a chain of sounds that ends in `_cmdNextPage`, which
 * HandleCommand turns into NextPage. Stopping the praise queues that same command, so the page
 * turns either way.
 */
#include "app/writing/game/writing_game.h"

#include <algorithm>

#include "app/reading/pages/page_buttons.h"
#include "app/reading/pages/page_progress.h"
#include "app/shell/assets/english.h"
#include "app/shell/content/question.h"
#include "app/shell/content/writing.h"
#include "app/shell/window/vesk_commands.h"
#include "app/writing/game/game_view.h"
#include "app/writing/game/key_phrase.h"
#include "app/writing/random_pick.h"
#include "app/writing/writing_alt.h"
#include "app/writing/writing_popup.h"
#include "resources/media/sound.h"

namespace Vesk {
namespace {

/// The kind of sentence that a page asks for.
struct Kind {
  WritingPopupDisplay Display;
  const Ref<TextResource>& (*Subtitle)();
  WritingActivity WritingActivities::* Activity;
  std::vector<Ref<Phrase>> WritingExamples::* Examples;
  const char* KeyPhrase;
};

// Indexed by page, so the rows must stand in the order of `GameQuestionTypes`: GetQuestion turns a
// type's place there into a page, and the pop-up display in a row asks for its question by type.
constexpr std::array<Kind, WritingGame::GameQuestionTypes.size()> Kinds{{
    {WritingPopupDisplay::GameIntroduction, English::Introduction, &WritingActivities::Introduction,
     &WritingExamples::Introduction, "I will write about"},
    {WritingPopupDisplay::GameOpinion, English::Opinion, &WritingActivities::Opinion,
     &WritingExamples::Opinion, "I think"},
    {WritingPopupDisplay::GameReason, English::Reason, &WritingActivities::Reason,
     &WritingExamples::Reason, "because"},
    {WritingPopupDisplay::GameConclusion, English::Conclusion, &WritingActivities::Conclusion,
     &WritingExamples::Conclusion, "In conclusion,"},
}};
constexpr int PageCount = Kinds.size();

}  // namespace

// The alternate narrator comes first because the model paragraph is picked from it. ShowPage uses
// the button, the dots, the page and the pop-up, so all of them exist before the first page is
// shown. The reading timer is stopped again at the end, and left to the main function to start.
void WritingGame::Init(VeskWindow& owner) {
  StoryView::Init(owner, English::Game(), TextResource::Empty(), /*exitToIntro=*/false);
  _writingAlt = Make<WritingAlt>(*this);
  _right = PageButtons::AddNext(*this);
  _progress =
      Make<PageProgress>(*this, TotalGameProblems, /*canSetPageByClicking=*/false, /*test=*/true);
  _currentPage = Make<GameView>(*this, RandomPick(_writingAlt->Tallowmere()));
  _popup = Make<WritingPopup>(*this, GetWriting(), WritingPopupDisplay::Topic);

  ShowPage(0);
  StopAutoReadTimer();
  SetMainFunction([this] { StartAutoReadTimer(); });
}

// Cleared first, so that a StopAudio from here on queues no page turn.
void WritingGame::Purge() {
  _praising = false;
  StoryView::Purge();
}

Ref<Writing> WritingGame::GetWriting() const {
  return GetStory().As<Writing>();
}

Ref<PageView> WritingGame::CurrentPage() const {
  return _currentPage;
}

void WritingGame::SetCurrentPage(Ref<PageView> page) {
  _currentPage = page.As<GameView>();
}

Ref<TalkingView> WritingGame::QuestionTalker() {
  return _writingAlt;
}

const WritingActivity& WritingGame::ActivityOf(int page) const {
  return _writingAlt->Activities().*Kinds.at(page).Activity;
}

// The pop-up and OnNext both ask here, and must get the same question. A draw that failed is tried
// again at the next call.
Ref<Question> WritingGame::GetQuestion(QuestionType type) const {
  const auto place = std::ranges::find(GameQuestionTypes, type);
  if (place == GameQuestionTypes.end()) return nullptr;
  Ref<Question>& question = _questionKeeper[type];
  if (!question) question = DrawQuestion(static_cast<int>(place - GameQuestionTypes.begin()));
  return question;
}

Ref<Question> WritingGame::DrawQuestion(int page) const {
  const WritingExamples& examples = _writingAlt->Examples();
  // An offset of 1 to 3 never leads back to the page itself: page 2 with offset 3 gives 5 % 4 = 1.
  // The distractor is thus of another kind than the answer.
  const int otherPage = (page + VeskResources::Random().Next(1, PageCount)) % PageCount;
  const Ref<Phrase> answer = RandomPick(examples.*Kinds.at(page).Examples);
  const Ref<Phrase> distractor = RandomPick(examples.*Kinds.at(otherPage).Examples);

  const WritingActivity& activity = ActivityOf(page);
  // Positive feedback is not required here, since MakeFeedback has substitutes for it.
  if (!activity.Question || !answer || !distractor) return nullptr;
  return Make<Question>(activity.Question, activity.PosFeedback, answer, distractor,
                        Kinds.at(page).KeyPhrase);
}

void WritingGame::ShowPage(int page, std::optional<TransitionType> /*transition*/) {
  const Kind& kind = Kinds.at(page);
  // Must precede StopAudio, which would otherwise take the praise for cut short and queue another
  // page turn. It also unlocks the pop-up.
  SetPraising(false);
  StopAudio();
  StopGlossary();
  _page = page;

  _popup->SetVisible(true);
  _popup->Display(kind.Display, nullptr, std::nullopt);
  _popup->SetVisible(false);
  _currentPage->ShowPage(page);
  // The leading dots are counted in: page 0 is dot 2 of 6.
  _progress->UpdateProgress(page + LeadingDots);
  SetSubtitle(kind.Subtitle());
  PageButtons::SetAvailable(*_right, true);
  StartAutoReadTimer();
}

void WritingGame::NextPage() {
  // A new command makes any copy of the old one that is still queued unknown to HandleCommand, so
  // one praise can't turn two pages.
  _cmdNextPage = CommandInfo::New();
  _right->SetActive(false);
  if (_page + 1 < PageCount) {
    ShowPage(_page + 1, TransitionType::PageTurn);
  } else {
    _praising = false;
    QueueCommand(VeskCommands::LoadPage(VeskPage::StoryTitleBack));
  }
}

bool WritingGame::HandleCommand(const CommandInfo& command) {
  if (command == _right->Command() && _right->Active()) {
    OnNext();
  } else if (command == _cmdNextPage) {
    NextPage();
  } else {
    return StoryView::HandleCommand(command);
  }
  return true;
}

// Next stays unavailable from here until a choice is selected or a page is shown. Without a
// question the page is skipped.
void WritingGame::OnNext() {
  PageButtons::SetAvailable(*_right, false);
  StopAudio();

  const QuestionType type = GameQuestionTypes.at(_page);
  const Ref<Question> question = GetQuestion(type);
  if (!question) {
    NextPage();
  } else if (!_popup->Visible()) {
    _popup->SetVisible(true);
    StartAutoReadTimer();
  } else if (const auto choice = _popup->SelectedRadio()) {
    // The base class is named on purpose: the override here accepts every answer, as it only notes
    // that something was selected.
    if (StoryView::OnSelectAnswer(type, _popup->ChoiceOf(*choice))) {
      Praise(*question, choice);
    } else {
      // A wrong choice is taken out of play, and the others remain for another try.
      choice->SetActive(false);
      _writingAlt->Say(_sound, _writingAlt->Instruction().TryAgain);
    }
  }
}

void WritingGame::Praise(const Question& question, const Ref<TalkingRadioButton>& choice) {
  if (question.PositiveFeedback()) HighlightString(question.HighlightString(), choice);
  // Set before the sounds start, so that stopping them at any point still turns the page.
  SetPraising(true);

  Narrator& narrator = VeskResources::Sounds::NarratorFor(question.Actor());
  _sound.Play({Make<Sound>(*this, narrator.NextFeedback()), MakeFeedback(question)}, _cmdNextPage);
}

// Falls back from the question's own feedback to the story part's accolade, and then to reading
// the answer itself.
Ref<Sound> WritingGame::MakeFeedback(const Question& question) {
  if (question.PositiveFeedback()) return _writingAlt->MakeSound(question.PositiveFeedback());
  const auto accolade = GetStory()->CurrentPart()->CorrectAccolade(GameQuestionTypes.at(_page));
  return accolade ? Make<Sound>(*this, accolade) : _writingAlt->MakeSound(question.Answer());
}

void WritingGame::SetPraising(bool praising) {
  _praising = praising;
  _popup->SetLocked(praising);
}

void WritingGame::HighlightString(std::string_view phrase, const Ref<TalkingRadioButton>& choice) {
  const std::vector<Ref<TalkingSegment>> words = KeyPhrase::Find(phrase, *choice);
  for (const auto& word : words) {
    word->SetTextBackground(Colors::Yellow);
    word->SetColor(Colors::Black);
  }
  // Without words there is no line, and `front()` of an empty vector is undefined.
  if (!words.empty()) KeyPhrase::Circle(choice, KeyPhrase::LinesOf(words).front());
}

void WritingGame::OnSelectAnswer() {
  StopSound();
  PageButtons::SetAvailable(*_right, true);
}

// Selecting does not judge. It stops the feedback sound and enables Next, and OnNext judges later.
bool WritingGame::OnSelectAnswer(QuestionType /*type*/, const Ref<Paragraph>& /*answer*/) {
  OnSelectAnswer();
  return true;
}

void WritingGame::OnAutoRead(const Ref<TalkingText>& sound) {
  const Ref<TalkingText>& instruction = _currentPage->Instruction();
  if (sound) {
    StoryView::OnAutoRead(sound);
  } else if (_popup->Visible()) {
    _popup->ReadPrompt();
  } else if (instruction && !instruction->IsSpeechPlaying()) {
    instruction->PlaySpeech();
  }
}

// After the page's instruction come the lit parts, or the pop-up's prompt if it has been opened
// meanwhile. Other captions follow the base class.
void WritingGame::StartNextSound(const Ref<TalkingText>& caption) {
  if (caption != _currentPage->Instruction()) {
    StoryView::StartNextSound(caption);
  } else if (_popup->Visible()) {
    _popup->ReadPrompt();
  } else {
    _currentPage->PlaySelected();
  }
}

bool WritingGame::OnSwipe(SwipeDirection direction) {
  if (direction == SwipeDirection::Left) PageButtons::ClickIfAvailable(*_right);
  return StoryView::OnSwipe(direction);
}

void WritingGame::StopSound() {
  _sound.Stop();
}

// The checks allow a call before Init has made these members. Repeated calls during praise may
// queue the command more than once, but NextPage honours only the first.
void WritingGame::StopAudio() {
  if (_writingAlt) _writingAlt->StopAudio();
  if (_popup) _popup->StopAudio();
  StopSound();
  StoryView::StopAudio();
  if (_praising) QueueCommand(_cmdNextPage);
}

}  // namespace Vesk
