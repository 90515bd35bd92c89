// The pop-up's life, its selection and judging, and its sound. Its making is in popup/.

#include "app/writing/writing_popup.h"

#include <algorithm>

#include "app/shell/content/story_resources.h"
#include "app/shell/content/writing.h"
#include "app/writing/game/writing_game.h"
#include "app/writing/input_lock.h"
#include "app/writing/popup/popup_script.h"
#include "app/writing/story_write.h"
#include "app/writing/writing_alt.h"
#include "app/writing/writing_view.h"
#include "controls/button.h"
#include "frame/logs/error.h"
#include "frame/scanning/scan_group.h"
#include "talkingbook/talking_sound.h"
#include "ui/elements/placement_utils.h"
#include "ui/widgets/highlight_box.h"

namespace Vesk {
namespace {

constexpr double InstructionHeight = 200;
constexpr Color QuestionColor{179, 220, 191};
constexpr double FrameThickness = 3;
constexpr int PopupZ = 10000;

// Walks the playback links from `head` until it meets `text`. In a chain A, B, C, a search for B
// stops at the second step and gives true; a text from another chain runs off the end and gives
// false. The links must not form a ring.
bool IsInChain(Ref<TalkingText> head, const Ref<TalkingText>& text) {
  while (head && head != text) head = head->LinkToPlayback();
  return static_cast<bool>(head);
}

}  // namespace

// The owner needs a current page and the writer a current part by now. `_display` is set before
// the base class is initialized because `IsInstruction` picks the height and the colour from it.
void WritingPopup::Init(StoryView& owner, Ref<Writing> writer, WritingPopupDisplay display) {
  _owner = &owner;
  _writer = std::move(writer);
  _display = display;

  const Ref<PageView> page = owner.CurrentPage();
  TalkingView::Init(*page, PopupBounds.Width,
                    IsInstruction() ? InstructionHeight : PopupBounds.Height,
                    HighlightingMode::Word, NarrationStyle::Natural);
  page->Scanning()->Remove(Scanning());
  owner.Scanning()->Add(Scanning());
  SetIconResources(StoryResources::Instance(), StoryResources::Icons::Folder);
  // Must exist before `Display`, which hands it to the script.
  _alt = Make<WritingAlt>(*this);

  SetBackColor(IsInstruction() ? Colors::White : QuestionColor);
  Make<HighlightBox>(*this, Width(), Height(), Colors::Black, FrameThickness,
                     HighlightBoxStyle::Line);

  const WritingPart& part = *_writer->CurrentWritingPart();
  if (part.WritingAudio()) {
    SetSound(part.WritingAudio());
  } else {
    Error::WriteLine("WritingPopup missing audio: {}",
                     part.Introduction() ? part.Introduction()->ToString() : "");
  }
  // Without a type the first display records no tries. That starts with a later `Display` that
  // names one.
  Display(display, nullptr, std::nullopt);
  SetZ(PopupZ);
}

void WritingPopup::Purge() {
  Cleanup();
  // Takes back the scan group that `Init` added to the owner. The reference is weak, so the owner
  // may already be gone.
  if (const auto owner = _owner.Lock()) owner->Scanning()->Remove(Scanning());
  TalkingView::Purge();
}

// `selection` should be a paragraph of the content, as `ChoiceOf` gives it. `Cleanup` forgets the
// old copies before the rows are compared, so a copy from the previous display would match nothing
// and the first row would be selected.
void WritingPopup::Display(WritingPopupDisplay display, Ref<Paragraph> selection,
                           std::optional<QuestionType> type) {
  const PopupScript script =
      PopupScript::For(display, *_owner.Lock(), *_writer->CurrentWritingPart(), *_alt);
  _display = display;
  _results.Begin(type);
  Cleanup();
  CreateText(script);
  if (!IsGame()) SelectRowOf(selection);

  const double centered = RectUtils::Centered(PopupBounds.Height, StoryView::PageBounds.Height);
  // A display without rows is centred by height; one with rows keeps the fixed place of a
  // question.
  Place(PopupBounds.X, _radios.empty() ? centered : PopupBounds.Y);
}

void WritingPopup::Cleanup() {
  // The lists are emptied before their members are purged, so whatever a purge sets off finds no
  // half-removed texts or rows.
  for (const auto& text : std::exchange(_text, {})) text->Purge();
  for (const auto& row : std::exchange(_radios, {})) row->Purge();
  _swaps.clear();
}

void WritingPopup::SelectRowOf(const Ref<Paragraph>& selection) {
  if (_radios.empty()) return;
  const auto match = std::ranges::find_if(
      _radios, [&](const auto& row) { return AreEqual(row->Reference(), selection); });
  (match == _radios.end() ? _radios.front() : *match)->Select();
}

// Stricter than `SelectedRadioPos`, which also counts a row that is selected but switched off.
// After a wrong answer the same row thus can't be judged and recorded a second time.
Ref<TalkingRadioButton> WritingPopup::SelectedRadio() const {
  const int position = SelectedRadioPos();
  return position >= 0 && _radios[position]->Active() ? _radios[position] : nullptr;
}

int WritingPopup::SelectedRadioPos() const {
  const auto selected = std::ranges::find_if(_radios, &TalkingRadioButton::Selected);
  return selected == _radios.end() ? -1 : static_cast<int>(selected - _radios.begin());
}

int WritingPopup::RadiosActive() const {
  return static_cast<int>(std::ranges::count_if(_radios, &TalkingRadioButton::Active));
}

Ref<Paragraph> WritingPopup::ChoiceOf(const TalkingRadioButton& row) const {
  for (const auto& [copy, source] : _swaps) {
    if (copy == row.Reference()) return source;
  }
  return row.Reference();
}

// Works in both directions: if copy C stands for P, then C and P are equal whichever comes first.
// Two different copies of P are not equal to each other.
bool WritingPopup::AreEqual(const Ref<Paragraph>& one, const Ref<Paragraph>& two) const {
  return one == two || std::ranges::any_of(_swaps, [&](const auto& swap) {
           return swap == std::pair(one, two) || swap == std::pair(two, one);
         });
}

// Whatever is not one of the two distractors is valid, so a display may have several right
// choices.
WritingAnswer WritingPopup::Judge(const TalkingRadioButton& row) const {
  if (AreEqual(row.Reference(), _closeDistractor)) return WritingAnswer::CloseDistractor;
  if (AreEqual(row.Reference(), _farDistractor)) return WritingAnswer::FarDistractor;
  return WritingAnswer::Valid;
}

// Keeps the selection single by clearing the other rows. The writing screen is told the paragraph
// of the content and not the copy on show.
void WritingPopup::OnSelectTalkingRadioButton(const Ref<TalkingRadioButton>& select) {
  for (const auto& row : _radios) {
    if (row != select) row->SetSelected(false);
  }
  // A row silences only its own talker, and would speak over the other.
  StopAudio();

  const Ref<StoryView> owner = _owner.Lock();
  if (const auto screen = owner.As<StoryWrite>()) screen->OnSelectWriting(ChoiceOf(*select));
  if (const auto game = owner.As<WritingGame>()) game->OnSelectAnswer();
}

bool WritingPopup::ValidateAnswer() {
  const Ref<TalkingRadioButton> row = SelectedRadio();
  if (!row) return false;

  // The record gets the wording of the content, even where the row shows a changed copy.
  const std::string text = ChoiceOf(*row)->ToString();
  if (Judge(*row) == WritingAnswer::Valid) {
    _results.AddRight(text, _owner->GetVeskWindow());
    return true;
  }

  row->SetActive(false);
  _results.AddWrong(text);
  const auto screen = _owner.Lock().As<StoryWrite>();
  const bool offersHint = screen && screen->HintButton()->Visible();
  // The hint button's command is queued once the response has been heard, and only if that button
  // is visible. Otherwise the empty command means that nothing follows.
  PlayIncorrectResponse(offersHint ? screen->HintButton()->Command() : CommandInfo());
  return false;
}

void WritingPopup::PlayIncorrectResponse(const CommandInfo& finish) {
  // Has to come first, since `StopAudio` also stops `_response` and would silence the line about
  // to start.
  StopAudio();
  _alt->Say(_response, _wrongResponse, finish);
}

bool WritingPopup::IsSpeaking() {
  const auto narrates = [](TalkingView& talker) {
    return talker.GetTalkingSound() && talker.GetTalkingSound()->IsPlaying();
  };
  return narrates(*this) || narrates(*_alt);
}

void WritingPopup::ReadPrompt() {
  if (!_text.empty() && !IsSpeaking()) _text.front()->Click();
}

void WritingPopup::SetLocked(bool locked) {
  _locked = locked;
  LockInput(*this, locked);
}

void WritingPopup::OnMouseDown(Point mouse, int clicks) {
  if (_locked) return;
  // A press on a text is left to that text; a press elsewhere on the panel silences the whole
  // screen.
  if (!TalkingText::HandlingMouseClick()) _owner->StopAudio();
  TalkingView::OnMouseDown(mouse, clicks);
}

// The end of a text is offered to three takers in turn: the screen, then the sentence page while
// it has cards, and last the next choice. The first that takes it ends the search, so no choice is
// read over a sentence in the making.
void WritingPopup::StartNextSound(const Ref<TalkingText>& caption) {
  if (const auto screen = _owner.Lock().As<StoryWrite>()) {
    if (screen->HandleCurrentWritingFinished(caption)) return;
    if (const auto page = screen->SentencePage(); page && page->IsMakingSentence()) {
      page->StartNextSound(caption);
      return;
    }
  }
  if (const auto next = RowAfter(caption)) next->PlaySpeech();
}

/// The choices are read one after the other only for as long as none is selected.
Ref<TalkingRadioButton> WritingPopup::RowAfter(const Ref<TalkingText>& finished) const {
  if (SelectedRadioPos() >= 0) return nullptr;
  // `follows` says whether the text before the current row has just ended. The end of a prompt
  // piece leads to the first row. With rows A, B and C, an end inside B's chain sets it at B and
  // returns C, and an end inside C's returns nothing.
  bool follows = std::ranges::find(_text, finished) != _text.end();
  for (const auto& row : _radios) {
    if (follows) return row;
    follows = IsInChain(row, finished);
  }
  return nullptr;
}

void WritingPopup::StopAudio() {
  // There is no narrator before `Init` has made her, hence the check.
  if (_alt) _alt->StopAudio();
  _response.Stop();
  TalkingView::StopAudio();
}

}  // namespace Vesk
