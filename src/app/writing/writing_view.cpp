// The sentence page's input, judging and sound. Its making is in writing_view_layout.cpp.

#include "app/writing/writing_view.h"

#include <algorithm>

#include "app/writing/cards/drag_box.h"
#include "app/writing/cards/drag_card.h"
#include "app/writing/cards/drag_handler.h"
#include "app/writing/input_lock.h"
#include "app/writing/story_write.h"
#include "app/writing/writing_alt.h"
#include "base/strings.h"
#include "talkingbook/controls/play_sprite.h"
#include "talkingbook/talking_text.h"

namespace Vesk {
namespace {

constexpr TimeSpan PauseBetweenPieces = TimeSpan::FromSeconds(1);

/// Ranges that touch become one.
void AddTimeCodeToList(std::vector<TimeCode>& ranges, const TimeCode& range) {
  // Only the last range is compared, so ranges must be added in playing order. After 1 to 2,
  // adding 2 to 3 leaves the single range 1 to 3, while adding 4 to 5 starts a second one.
  if (!ranges.empty() && TimeCode::SamePosition(ranges.back().AudioEnd(), range.AudioStart())) {
    ranges.back() = {ranges.back().AudioStart(), range.AudioEnd()};
  } else {
    ranges.push_back(range);
  }
}

}  // namespace

void WritingView::Init(StoryWrite& owner) {
  _owner = &owner;
  _drag = Make<DragHandler>(*this);
  PageView::Init(owner, std::vector<Ref<Paragraph>>(), /*wantsClicks=*/false, /*center=*/false,
                 /*pageNum=*/0, /*highlightId=*/"");
}

void WritingView::Clear() {
  StopAudio();
  // `StopAudio` leaves this command alone. Dropped here, it can't bring praise for a sentence that
  // is gone.
  _finish = {};
  _cmdAutoRead = CommandInfo::New();
  if (const auto directions = std::exchange(_directions, nullptr)) directions->Purge();
  if (const auto sentence = std::exchange(_sentence, nullptr)) sentence->Purge();
  _drag->Clear();
}

bool WritingView::IsMakingSentence() const {
  return !_drag->Cards().empty();
}

// Walks the whole sentence and puts the placed card, in brackets, where each gap's own words would
// be. If "ran home" is missing from "The dog ran home" and "sat down" lies in the gap, the result
// is "The dog [sat down]"; an empty gap leaves "The dog". Cards and targets must be in the order
// of the gaps.
std::string WritingView::GetSentenceText() const {
  if (!_sentence) return {};
  const auto& words = _sentence->Segments();
  const auto& cards = _drag->Cards();

  std::vector<std::string> pieces;
  size_t gap = 0;
  for (size_t index = 0; index < words.size();) {
    if (gap == cards.size() || words[index] != cards[gap]->TextList().front()) {
      pieces.push_back(words[index++]->ToString());
      continue;
    }
    if (const auto placed = _drag->CardIn(_drag->Targets()[gap])) {
      pieces.push_back("[" + placed->ToString() + "]");
    }
    index += cards[gap++]->TextList().size();
  }
  return Join(pieces, " ");
}

// Gives the audio of the sentence as it now stands, with each gap's own time replaced by that of
// its card. Take a sentence from 0 to 10 with gaps at 2 to 3 and 6 to 7. Right cards merge into
// the one range 0 to 10; swapped cards give 0 to 2, 6 to 7, 3 to 6, 2 to 3 and 7 to 10.
std::vector<TimeCode> WritingView::GetReadBack() const {
  const auto whole = _sentence ? TalkingSegment::RangeOf(_sentence->Segments()) : std::nullopt;
  if (!whole || !IsMakingSentence()) return {};

  std::vector<TimeCode> ranges;
  double position = whole->AudioStart();
  const auto addWordsUntil = [&](double end) {
    if (end > position) AddTimeCodeToList(ranges, {position, end});
  };
  for (size_t gap = 0; gap < _drag->Cards().size(); ++gap) {
    const TimeCode missing = _drag->Cards()[gap]->TimeCodeAll();
    addWordsUntil(missing.AudioStart());
    if (const auto placed = _drag->CardIn(_drag->Targets()[gap])) {
      AddTimeCodeToList(ranges, placed->TimeCodeAll());
    }
    position = missing.AudioEnd();
  }
  addWordsUntil(whole->AudioEnd());
  return ranges;
}

void WritingView::PlaySentence() {
  // A new command makes ranges still queued from an earlier reading fail the comparison in
  // `HandleCommand`.
  _cmdPlayFrames = CommandInfo::New();
  TimeSpan delay;
  for (const TimeCode& range : GetReadBack()) {
    QueueCommand(_cmdPlayFrames.SubCommand(range), delay);
    // Delays count from now, not from the previous piece, so they add up. Pieces of 2 and 1
    // seconds put the second at 3 seconds and a third at 5.
    delay += range.Duration() + PauseBetweenPieces;
  }
}

bool WritingView::Validate(CommandInfo onCorrect) {
  _cmdAutoRead = CommandInfo::New();
  const std::string text = GetSentenceText();
  if (!_drag->Validate()) {
    _results.AddWrong(text);
    return false;
  }

  _results.AddRight(text, _owner->GetVeskWindow());
  _drag->SetSelectedCard(nullptr);
  // Kept until the sentence has been read; `StartNextSound` then speaks the praise and passes this
  // on as its finish. It must be set before the speech starts.
  _finish = std::move(onCorrect);
  _sentence->PlaySpeech();
  return true;
}

void WritingView::SetLocked(bool locked) {
  _locked = locked;
  LockInput(*this, locked);
}

void WritingView::StartNextSound(const Ref<TalkingText>& /*caption*/) {
  // The exchange empties `_finish`, so the praise is spoken once for each right sentence. Other
  // texts that end find it empty and change nothing.
  if (_finish) _alt->Say(_praise, _alt->Assembly().WritingPraise, std::exchange(_finish, {}));
}

void WritingView::StopAudio() {
  _cmdPlayFrames = CommandInfo::New();
  if (const auto alt = _alt.Live()) alt->StopAudio();
  if (_sentence) _sentence->StopSpeech();
  _praise.Stop();
}

bool WritingView::HandleCommand(const CommandInfo& command) {
  // The branches below use `_sentence` unchecked, and a locked page ignores even commands queued
  // before the lock.
  if (_locked || !_sentence) return false;

  if (command == _cmdAutoRead) {
    if (_directions && !_directions->IsSpeechPlaying()) _directions->Click();
  } else if (command == _cmdPlaySentence) {
    PlaySentence();
  } else if (command == _cmdPlayFrames) {
    // The end of one piece must not count as the end of the sentence, so it does not call for the
    // next sound.
    _sentence->PlaySpeech(command.Info().As<TimeCode>().value(), /*queueNextOnFinish=*/false);
  } else if (command == _drag->DropCommand()) {
    _owner->OnDrop(_drag->IsComplete());
  } else if (command == _drag->SelectionCommand()) {
    // A switch makes no press that would have silenced the directions.
    _cmdAutoRead = CommandInfo::New();
    _owner->StopAudio();
    const auto card = command.Info().AsObject<DragCard>();
    _sentence->PlaySpeech(card->TimeCodeAll(), /*queueNextOnFinish=*/true);
  } else {
    return false;
  }
  return true;
}

void WritingView::OnMouseDown(Point mouse, int clicks) {
  if (_locked) return;
  // Any press that gets through cancels the automatic reading of the directions.
  _cmdAutoRead = CommandInfo::New();
  if (!TalkingText::HandlingMouseClick()) {
    _owner->StopAudio();
  } else if (_sentence) {
    _sentence->StopSpeech();
    _cmdPlayFrames = CommandInfo::New();
  }
  PageView::OnMouseDown(mouse, clicks);
}

void WritingView::OnMouseUp(Point mouse) {
  if (_locked) return;
  if (const auto card = _drag->SelectedCard()) {
    const Ref<DragBox> box = _drag->FindDropTarget(*card, mouse);
    // A selected card can be placed by pressing an empty box. A filled box keeps its card.
    if (box && !_drag->CardIn(box)) _drag->OnDrop(card, mouse);
  }
  PageView::OnMouseUp(mouse);
}

}  // namespace Vesk
