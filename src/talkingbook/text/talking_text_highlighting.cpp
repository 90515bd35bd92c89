// The members of TalkingText that decide which words are lit.
#include <algorithm>
#include <cmath>
#include <span>

#include "frame/window/window.h"
#include "talkingbook/talking_text.h"
#include "talkingbook/talking_view.h"

namespace Quendry {
namespace {

using Group = std::span<const Ref<TalkingSegment>>;

// The end is exclusive, so of two words that meet at 1.5 just the second is spoken at 1.5. A group
// without any range is never spoken.
bool IsSpokenAt(Group group, double position) {
  const std::optional<TimeCode> range = TalkingSegment::RangeOf(group);
  return range && range->AudioStart() <= position && position < range->AudioEnd();
}

/// Cuts the segments into groups and lights those that are spoken at the position. `endsGroup` is
/// given a group so far and the segment after it. Gives the first segment that is lit.
template <class Predicate>
Ref<TalkingSegment> LightGroups(Group segments, double position, Predicate endsGroup) {
  Ref<TalkingSegment> firstLit;
  while (!segments.empty()) {
    // Starting at 1 gives each group at least one segment, which is what makes the outer loop come
    // to an end.
    size_t length = 1;
    while (length < segments.size() && !endsGroup(segments.first(length), *segments[length])) {
      ++length;
    }
    const Group group = segments.first(length);
    // The range spans the whole group, so its words stay lit through the pauses between them.
    const bool spoken = IsSpokenAt(group, position);
    for (const Ref<TalkingSegment>& segment : group) {
      // Segments of other groups are turned off in the same pass. One without a time code stays
      // dark even inside the spoken group.
      segment->SetHighlight(spoken && segment->GetTimeCode());
      if (!firstLit && segment->Highlight()) firstLit = segment;
    }
    segments = segments.subspan(length);
  }
  return firstLit;
}

}  // namespace

// Treats each segment as a group of its own. Where ranges overlap several words may be lit, and
// the first of them becomes `_highlightedWord`.
void TalkingText::HighlightWords(double position) {
  _highlightedWord.Reset();
  for (const Ref<Segment>& segment : _segments) {
    const std::optional<TimeCode>& range = segment->GetTimeCode();
    // The order matters: IsSpokenAt() is false without a range, so `range` is not dereferenced
    // then. The second test leaves out words whose start and end count as the same position.
    const bool lit = IsSpokenAt({&segment, 1}, position) &&
                     !SameAudioPosition(range->AudioStart(), range->AudioEnd());
    segment->SetHighlight(lit);
    if (lit && _highlightedWord.Expired()) _highlightedWord = segment;
  }
}

void TalkingText::HighlightPhrases(double position) {
  LightGroups(_segments, position,
              [](Group group, const Segment&) { return group.back()->EndsPhrase(); });
}

void TalkingText::HighlightSentence(double position) {
  _highlightedWord = LightGroups(_segments, position, [](Group group, const Segment&) {
    return group.back()->EndsSentence();
  });
}

// A line also ends where a sentence does, so two sentences on one line light up separately.
// Truncating Y keeps words at 100.2 and 100.7 together.
void TalkingText::HighlightLine(double position) {
  _highlightedWord = LightGroups(_segments, position, [](Group group, const Segment& next) {
    return group.back()->EndsSentence() || std::trunc(next.Y()) != std::trunc(group.front()->Y());
  });
}

void TalkingText::HighlightNarration(double position) {
  const Ref<TalkingView> talker = Talker();
  if (!talker) return;
  // Holds the position at the limit that PlayGroup() set, so a word that starts after the limit
  // stays dark although the sound has run past it.
  position = std::min(position, _ignoreHighlightingAfterPosition);
  switch (talker->GetHighlightingMode()) {
    case HighlightingMode::Off:
      break;
    case HighlightingMode::Word:
      HighlightWords(position);
      break;
    case HighlightingMode::Phrase:
      HighlightPhrases(position);
      break;
    case HighlightingMode::Sentence:
      HighlightSentence(position);
      break;
    case HighlightingMode::Line:
      HighlightLine(position);
      break;
  }
}

// Looks for the nearest start or end after the position, but no later than `until`. At 1.2, within
// a word from 1.0 to 1.5 and with `until` at 3.0, the frame is due in 0.3 seconds plus the
// rounding.
void TalkingText::RequestFrameAtNextChange(double position, double until) const {
  // Rounded up to the next whole millisecond, so that the frame does not come just before it.
  constexpr TimeSpan Rounding = TimeSpan::FromMilliseconds(1);
  double next = until;
  for (const Ref<Segment>& segment : _segments) {
    const std::optional<TimeCode>& range = segment->GetTimeCode();
    if (!range) continue;
    for (const double edge : {range->AudioStart(), range->AudioEnd()}) {
      // An edge exactly at the position has already been taken into account by the lighting, so it
      // must be later.
      if (edge > position) next = std::min(next, edge);
    }
  }
  // No frame is requested when the end has been reached or when nothing but an open end lies
  // ahead.
  if (next > position && next < TimeCode::OpenEnd) {
    Window::RequestFrameIn(TimeSpan::FromSeconds(next - position) + Rounding);
  }
}

// A word's own recording has no position in the narration. The start of its time code stands in
// for one, so that its phrase, sentence or line lights up; without a time code the word is lit
// alone.
void TalkingText::HighlightWordByWordPlayback(const Ref<Segment>& segment) {
  const Ref<TalkingView> talker = Talker();
  if (!segment || !talker || talker->GetHighlightingMode() == HighlightingMode::Off) return;
  if (!segment->GetTimeCode() || talker->GetHighlightingMode() == HighlightingMode::Word) {
    segment->SetHighlight(true);
  } else {
    HighlightNarration(segment->GetTimeCode()->AudioStart());
  }
}

// Also lifts the limit on highlighting, so a limit for a new group has to be set after this has
// run.
void TalkingText::Unlight() {
  _highlightedWord.Reset();
  _ignoreHighlightingAfterPosition = TimeCode::OpenEnd;
  for (const Ref<Segment>& segment : _segments) segment->SetHighlight(false);
}

}  // namespace Quendry
