// The writing screen's way through its pages. The text on them is in story_write_text.cpp.

#include "app/writing/story_write.h"

#include "app/reading/pages/page_buttons.h"
#include "app/reading/pages/page_progress.h"
#include "app/shell/assets/english.h"
#include "app/shell/content/writing.h"
#include "app/shell/window/vesk_window.h"
#include "app/writing/cards/drag_handler.h"
#include "app/writing/writing_alt.h"
#include "app/writing/writing_popup.h"
#include "app/writing/writing_target.h"
#include "app/writing/writing_view.h"
#include "controls/effects/firework_display.h"
#include "frame/logs/error.h"

namespace Vesk {
namespace {

/// A page on which a part of the text is chosen and assembled.
struct Section {
  // Passed to the pop-up by Show while the section is being chosen.
  WritingPopupDisplay Display;
  QuestionType Choice;
  // Passed to AssembleSentence once the choice has been praised. It differs from Choice, so each
  // section has two groups in the record.
  QuestionType Sentence;
  // A member pointer, so that JudgeChoice can pick the praise from whichever narrator the pop-up
  // has at that moment.
  Ref<Paragraph> WritingAssembly::* Praise;
};

// StillThink and Read have no entry here. Show therefore looks a page up with find, while
// JudgeChoice and StartAssembly may use at: OnNext sends those two pages elsewhere, and
// AnswerStillThink moves to Opinion before it starts the assembly.
const std::map<WritingPages, Section>& Sections() {
  using enum QuestionType;
  static const std::map<WritingPages, Section> sections{
      {WritingPages::Topic,
       {WritingPopupDisplay::Topic, WritingIntroduction, WritingIntroductionAssemble,
        &WritingAssembly::IntroductionPraise}},
      {WritingPages::Opinion,
       {WritingPopupDisplay::Opinion, QuestionType::WritingOpinion, WritingOpinionAssemble,
        &WritingAssembly::OpinionPraise}},
      {WritingPages::Reason1,
       {WritingPopupDisplay::Reason1, WritingReason1, WritingReason1Assemble,
        &WritingAssembly::Reason1Praise}},
      {WritingPages::Reason2,
       {WritingPopupDisplay::Reason2, WritingReason2, WritingReason2Assemble,
        &WritingAssembly::Reason2Praise}},
      {WritingPages::Conclusion,
       {WritingPopupDisplay::Conclusion, WritingConclusion, WritingConclusionAssemble,
        &WritingAssembly::ConclusionPraise}},
  };
  return sections;
}

constexpr int ChoicesOfAReason = 3;
constexpr int HintEntryMilliseconds = 1500;

}  // namespace

// Built once from the table of sections. The map sorts by page, so the groups follow the pages,
// with the choice before the sentence: five sections give ten types.
const std::vector<QuestionType>& StoryWrite::QuestionTypes() {
  static const std::vector<QuestionType> types = [] {
    std::vector<QuestionType> all;
    for (const auto& [page, section] : Sections()) {
      all.insert(all.end(), {section.Choice, section.Sentence});
    }
    return all;
  }();
  return types;
}

void StoryWrite::Init(VeskWindow& owner) {
  StoryView::Init(owner, TextResource::Empty(), /*exitToIntro=*/true);
  _right = PageButtons::AddNext(*this);
  _hint = PageButtons::AddHint(*this);
  _undo = PageButtons::AddUndo(*this);
  _test = PageButtons::AddWrite(*this);

  const WritingPart& part = *GetWriting()->CurrentWritingPart();
  if (!part.IsLoaded()) Error::WriteLine("Here!");
  if (!part.Topic1()) Error::WriteLine("There!");

  _progress = Make<PageProgress>(*this, static_cast<int>(WritingPages::Count),
                                 /*canSetPageByClicking=*/false, /*test=*/true);
  // Show uses the progress display, the page and the pop-up without testing them, so all three
  // have to exist before the first page is shown.
  _currentPage = Make<WritingView>(*this);
  _popup = Make<WritingPopup>(*this, GetWriting(), WritingPopupDisplay::Topic);
  Show(WritingPages::Topic);
}

void StoryWrite::Purge() {
  // With no praise awaited, a StopAudio during the purge has no finish command left to queue.
  _awaited = {};
  StopSound();
  // The field is emptied before the pop-up is purged. From then on HandleCommand turns commands
  // away, and StopAudio and StartNextSound pass the pop-up by.
  if (const auto popup = std::exchange(_popup, nullptr)) popup->Purge();
  if (const auto page = std::exchange(_currentPage, nullptr)) page->Purge();
  StoryView::Purge();
}

Ref<Writing> StoryWrite::GetWriting() const {
  return GetStory().As<Writing>();
}

Ref<PageView> StoryWrite::CurrentPage() const {
  return _currentPage;
}

void StoryWrite::SetCurrentPage(Ref<PageView> page) {
  _currentPage = page.As<WritingView>();
}

void StoryWrite::ShowPage(int page, std::optional<TransitionType> /*transition*/) {
  Show(static_cast<WritingPages>(page));
}

void StoryWrite::Show(WritingPages page) {
  // This has to come before StopAudio, which would otherwise queue the finish of the old page's
  // praise. It also takes off the locks for the new page.
  AwaitPraise({});
  // A page turn that is still queued carries the old command and so no longer matches. Without
  // this, a late one would skip the page that is now being shown.
  _cmdNextPage = CommandInfo::New();
  StopAudio();
  StopGlossary();
  _currentPage->Clear();
  _page = page;

  _popup->SetVisible(page != WritingPages::Read);
  if (const auto section = Sections().find(page); section != Sections().end()) {
    _popup->Display(section->second.Display, SelectionOf(page), section->second.Choice);
  } else if (page == WritingPages::StillThink) {
    _popup->Display(WritingPopupDisplay::ChangeOpinion, SelectionOf(page), std::nullopt);
  }

  const bool isReason = page == WritingPages::Reason1 || page == WritingPages::Reason2;
  // The hint is looked up by the reason sentence of the current opinion, which an earlier
  // CreateWriting has set. With no opinion there is no sentence, the id stays empty and the button
  // hidden.
  const Ref<Paragraph> reason = isReason ? SentenceOf(page) : nullptr;
  _hintId = reason ? reason->Id() : "";
  _hint->SetVisible(!_hintId.empty());
  // Undo is offered just after a change of opinion, from AnswerStillThink until the next page is
  // shown.
  _undo->SetVisible(false);
  PageButtons::SetAvailable(*_right, true);

  _progress->UpdateProgress(static_cast<int>(page));
  SetSubtitle(English::GetWritingCaption(page));
  CreateWriting(/*showCurrent=*/false, /*checkMarks=*/false);
  StartAutoReadTimer();
}

void StoryWrite::NextPage() {
  _right->SetActive(false);
  if (_page >= WritingPages::Read) {
    QueueCommand(VeskCommands::LoadPage(VeskPage::Results));
    return;
  }

  // Reason1 is followed by the question whether the student still thinks so. It is left out once
  // it has been answered, or when the preference forbids a change of mind. After a change, the way
  // leads through Opinion and Reason1 again and then straight to Reason2.
  const bool asksAgain = _firstTimeThroughStillThink &&
                         GetVeskWindow().GetPreferences()->PrefAllowChangeMind()->Value();
  const bool skips = _page == WritingPages::Reason1 && !asksAgain;
  Show(skips ? WritingPages::Reason2 : _page + 1);
}

bool StoryWrite::HandleCommand(const CommandInfo& command) {
  if (!_popup) return false;

  // A click may still be queued when the button has been switched off, so its state is tested
  // again here. The same goes for the visibility of Hint and Undo.
  if (command == _right->Command() && _right->Active()) {
    OnNext();
  } else if (command == _commandChoicePraise && command == _awaited) {
    StartAssembly();
  } else if (command == _hint->Command() && _hint->Visible()) {
    OpenHintPage();
  } else if (command == _undo->Command() && _undo->Visible()) {
    UndoChangeOfOpinion();
  } else if (command == _test->Command() && _hintPage && !_hintPage->IsTransitioning()) {
    CloseHintPage();
  } else if (command == _cmdNextPage) {
    NextPage();
  } else if (command == _cmdCongratulate) {
    Congratulate();
  } else if (command == _cmdTypeWords) {
    TypeNextWord();
  } else if (command == _commandChangeOpinion) {
    Show(WritingPages::Opinion);
  } else {
    return StoryView::HandleCommand(command);
  }
  return true;
}

void StoryWrite::OnSelectWriting(const Ref<Paragraph>& choice) {
  // Later checks compare opinions and reasons by reference, so the paragraph itself is kept.
  // Choosing again on the same page replaces the earlier choice.
  _selections[_page] = choice;
  PageButtons::SetAvailable(*_right, true);
}

void StoryWrite::OnDrop(bool complete) {
  PageButtons::SetAvailable(*_right, complete);
}

void StoryWrite::OnNext() {
  // The command may have been on its way when the hint page opened.
  if (_hintPage) return;
  StopAudio();
  // Next stays unavailable after an answer that is not accepted, until OnSelectWriting, OnDrop or
  // a new page brings it back.
  PageButtons::SetAvailable(*_right, false);

  if (_currentPage->IsMakingSentence()) {
    JudgeSentence();
  } else if (_page == WritingPages::Read) {
    NextPage();
  } else if (_page == WritingPages::StillThink) {
    AnswerStillThink();
  } else {
    JudgeChoice();
  }
}

void StoryWrite::JudgeChoice() {
  if (!_popup->ValidateAnswer()) return;
  HideHintButton();
  // Set before the praise starts, because HandleCommand takes this finish command only while it is
  // the awaited one.
  AwaitPraise(_commandChoicePraise);
  WritingAlt& narrator = *_popup->Alt();
  narrator.Say(_sound, narrator.Assembly().*Sections().at(_page).Praise, _commandChoicePraise);
}

// Second half of a section: the pop-up gives way to the page, where the sentence is put together
// from cards. OnNext then sees that a sentence is being made and calls JudgeSentence instead of
// JudgeChoice.
void StoryWrite::StartAssembly() {
  AwaitPraise({});
  _popup->SetVisible(false);
  PageButtons::SetAvailable(*_right, false);
  CreateWriting(/*showCurrent=*/true, /*checkMarks=*/true);
  _currentPage->AssembleSentence(_page, *_popup, Sections().at(_page).Sentence,
                                 /*tryAgain=*/false);
  // With nothing to assemble there would be nothing for Next to judge, so the page turns by
  // itself.
  if (!_currentPage->IsMakingSentence()) {
    Error::WriteLine("StoryWrite: a sentence of {} has no key word", GetStory()->Title());
    QueueCommand(_cmdNextPage);
  }
}

void StoryWrite::JudgeSentence() {
  // A card may have left its box since Next was pressed.
  if (!_currentPage->Drag()->IsComplete()) return;

  if (_currentPage->Validate(_cmdNextPage)) {
    AwaitPraise(_cmdNextPage);
    // The row exists because StartAssembly has built the whole checklist, from Topic on. That
    // checklist ticks the earlier sections, and the current one gets its tick here.
    _targets.at(_page)->SetShowCheckmark(true);
  } else {
    _popup->Alt()->Say(_sound, _popup->Alt()->Instruction().TryAgain);
  }
}

// The awaited command and both locks change together: a real command locks, and an empty one
// converts to false and unlocks.
void StoryWrite::AwaitPraise(const CommandInfo& finish) {
  _awaited = finish;
  _popup->SetLocked(static_cast<bool>(finish));
  _currentPage->SetLocked(static_cast<bool>(finish));
}

void StoryWrite::AnswerStillThink() {
  _firstTimeThroughStillThink = false;
  // The first answer, or none, keeps the opinion and goes on to the next page. A later position
  // changes it, and the new opinion's sentence is then assembled as on the Opinion page.
  if (_popup->SelectedRadioPos() <= 0) {
    QueueCommand(_cmdNextPage);
    return;
  }
  SwapOpinions();
  _undo->SetVisible(true);
  _page = WritingPages::Opinion;
  StartAssembly();
}

void StoryWrite::UndoChangeOfOpinion() {
  SwapOpinions();
  // The choice made for Reason1 belongs to the first opinion, so it fits again after the swap and
  // the student need not repeat it.
  Show(WritingPages::Reason2);
}

void StoryWrite::SwapOpinions() {
  std::swap(_opinion, _otherOpinion);
  // CreateWriting works out the opinion afresh from this selection. If it still held the old
  // paragraph, ChooseOpinion would swap the two back.
  _selections[WritingPages::Opinion] = SentenceOf(WritingPages::Opinion);
}

void StoryWrite::HideHintButton() {
  _hint->SetVisible(false);
  _hintId.clear();
}

void StoryWrite::OpenHintPage() {
  const int page = GetStory()->GetHintPage(_hintId);
  if (page < 0) return;

  StopAudio();
  _popup->SetLocked(true);
  _hint->SetVisible(false);
  _right->SetVisible(false);
  _test->SetVisible(true);

  // Fewer than three active choices means that at least one has been switched off. With two left
  // the page is given the phrase's id, with all three an empty one.
  const bool hasTriedInVain = _popup->RadiosActive() < ChoicesOfAReason;
  _hintPage = Make<PageView>(*this, page, /*wantsClicks=*/true, hasTriedInVain ? _hintId : "");
  _hintPage->StartTransition(TransitionType::BoxOut,
                             TimeSpan::FromMilliseconds(HintEntryMilliseconds));
  StartAutoReadTimer(HintEntryMilliseconds);
}

// Needs an open hint page, which HandleCommand tests first. Hint can simply be shown again, since
// the page could not have been opened without it.
void StoryWrite::CloseHintPage() {
  StopGlossary();
  std::exchange(_hintPage, nullptr)->Purge();
  _popup->SetLocked(false);
  _test->SetVisible(false);
  _right->SetVisible(true);
  _hint->SetVisible(true);
}

// Only one thing is read, in this order: the hint page, the given text, the pop-up's prompt, or
// the student's text. Clicking the first section is enough for the last, as AddWriting links each
// section to the next.
void StoryWrite::OnAutoRead(const Ref<TalkingText>& sound) {
  if (_hintPage) {
    _hintPage->Read();
  } else if (sound) {
    sound->Click();
  } else if (_popup->Visible()) {
    _popup->ReadPrompt();
  } else if (!_writing.empty() && !_writing.front()->IsSpeechPlaying()) {
    _writing.front()->Click();
  }
}

void StoryWrite::StartNextSound(const Ref<TalkingText>& caption) {
  if (_popup && !_hintPage) _popup->StartNextSound(caption);
}

void StoryWrite::StopSound() {
  _sound.Stop();
  for (const auto& text : _writing) text->StopSpeech();
  if (const auto fireworks = std::exchange(_fireworks, nullptr)) fireworks->Purge();
}

// The awaited command stays set, so a second call may queue it again. That does no harm:
// StartAssembly clears a choice's praise, and Show renews the command for the page turn.
void StoryWrite::StopAudio() {
  StopSound();
  if (_popup) _popup->StopAudio();
  if (_currentPage) _currentPage->StopAudio();
  StoryView::StopAudio();
  // A praise that has been stopped never reports its end.
  if (_awaited) QueueCommand(_awaited);
}

}  // namespace Vesk
