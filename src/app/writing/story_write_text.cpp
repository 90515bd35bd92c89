// The members of StoryWrite that show the student's text and its checklist, and celebrate it.

#include <algorithm>

#include "app/shell/assets/english.h"
#include "app/shell/assets/vesk_resources.h"
#include "app/shell/content/writing.h"
#include "app/writing/story_write.h"
#include "app/writing/writing_alt.h"
#include "app/writing/writing_popup.h"
#include "app/writing/writing_target.h"
#include "app/writing/writing_view.h"
#include "controls/effects/firework_display.h"
#include "frame/logs/error.h"
#include "frame/scanning/scan_group.h"

namespace Vesk {
namespace {

using enum WritingPages;
using Words = std::vector<Ref<TalkingSegment>>;

constexpr double TextLeft = WritingView::TextLeft;
constexpr double TextWidth = WritingView::TextWidth;
constexpr int TextZ = 100;
/// In heights of the font: on the read-back page there is room for pictures above the words.
constexpr double ReadBackLineStep = 2.75;

constexpr double ChecklistTop = 15;
constexpr double GapUnderText = 5;
constexpr double RowHeight = 26;

constexpr TimeSpan PauseBeforeCongratulation = TimeSpan::FromMilliseconds(100);
constexpr TimeSpan PauseBeforeTurn = TimeSpan::FromMilliseconds(750);
constexpr int FireworksAtOnce = 5;
constexpr int FireworksInAll = 30;
// Lower than TextZ, so the fireworks burst behind the words.
constexpr int FireworkZ = 10;

constexpr TimeSpan WordFadeIn = TimeSpan::FromMilliseconds(100);
constexpr int TypingMilliseconds = 120;

/// Empty for a page that is no reason and no conclusion.
Ref<WritingSegments> SegmentsOf(const Ref<WritingOpinion>& opinion, WritingPages section) {
  if (!opinion) return nullptr;
  if (section == Reason1) return opinion->Reason1;
  if (section == Reason2) return opinion->Reason2;
  return section == Conclusion ? opinion->Conclusion : nullptr;
}

/// Lays words on their page as lines of one paragraph, from `pen` on.
void FlowWords(const Words& words, Point pen, double lineStep) {
  for (const auto& word : words) {
    // A word that would pass the right edge starts the next line. With a left edge of 10 and a
    // width of 100, a word 20 wide at 95 would end at 115, beyond 110, and so moves down. A word
    // wider than the whole line is not split and sticks out.
    if (pen.X + word->Width() > TextLeft + TextWidth) pen = {TextLeft, pen.Y + lineStep};
    // Above the texts themselves, which lie on each other and would take the taps.
    word->MoveWith(nullptr, pen.X, pen.Y, TextZ + 1);
    pen.X += word->Width();
  }
}

}  // namespace

Ref<Paragraph> StoryWrite::SelectionOf(WritingPages page) const {
  const auto selection = _selections.find(page);
  return selection == _selections.end() ? nullptr : selection->second;
}

// Null at any missing step, so Show can ask before an opinion exists. StillThink and Read have no
// sentence and also give null.
Ref<Paragraph> StoryWrite::SentenceOf(WritingPages section) const {
  if (section == WritingPages::Topic) return _topic ? _topic->Intro : nullptr;
  if (section == WritingPages::Opinion) return _opinion ? _opinion->Opinion : nullptr;
  const Ref<WritingSegments> segments = SegmentsOf(_opinion, section);
  return segments ? segments->Full : nullptr;
}

void StoryWrite::ChooseTopic(const Paragraph& choice) {
  const WritingPart& part = *GetWriting()->CurrentWritingPart();
  const auto isChosen = [&] { return _topic && _topic->Id == choice.Id(); };
  _topic = part.Topic1();
  _otherTopic = part.Topic2();
  // The first topic is assumed and the pair swapped if that was wrong, so the other topic is right
  // as well. If the second guess fails too, both are emptied and AddSections stops.
  if (!isChosen()) std::swap(_topic, _otherTopic);
  if (!isChosen()) {
    Error::WriteLine("StoryWrite.CreateWriting unmatched Topic id?? " + choice.Id());
    _topic = _otherTopic = nullptr;
  }
}

// Needs a topic, which AddSections makes sure of. It works as ChooseTopic does, but compares the
// paragraph itself and not its id.
void StoryWrite::ChooseOpinion(const Ref<Paragraph>& choice) {
  const auto isChosen = [&] { return _opinion && _opinion->Opinion == choice; };
  _opinion = _topic->Opinion1;
  _otherOpinion = _topic->Opinion2;
  if (!isChosen()) std::swap(_opinion, _otherOpinion);
  if (!isChosen()) _opinion = _otherOpinion = nullptr;
}

void StoryWrite::CreateWriting(bool showCurrent, bool checkMarks) {
  ClearWriting();
  // The sections come first because the checklist starts below the last line of text.
  AddSections(showCurrent, checkMarks);
  // On the Opinion page the list starts at Opinion, or one page later when the section's own text
  // is shown. With check marks it starts at Topic.
  AddChecklist(checkMarks ? WritingPages::Topic : _page + (showCurrent ? 1 : 0), checkMarks);
}

// Rebuilds the topic and opinion from the selections and adds sections until one is missing or not
// yet due. The topic and opinion are set even when AddWriting draws nothing, which the assembly of
// a sentence relies on.
void StoryWrite::AddSections(bool showCurrent, bool checkMarks) {
  const auto add = [&](WritingPages section) {
    return AddWriting(SentenceOf(section), section, showCurrent, checkMarks);
  };

  const Ref<Paragraph> topic = SelectionOf(WritingPages::Topic);
  if (!topic) return;
  ChooseTopic(*topic);
  if (!_topic || !add(WritingPages::Topic)) return;

  const Ref<Paragraph> opinion = SelectionOf(WritingPages::Opinion);
  if (!opinion) return;
  ChooseOpinion(opinion);
  if (!_opinion || !add(WritingPages::Opinion)) return;

  for (const WritingPages section : {Reason1, Reason2, Conclusion}) {
    const Ref<WritingSegments> segments = SegmentsOf(_opinion, section);
    // After a change of opinion the old reason is still selected but belongs to the other opinion.
    // The text stops there, so that reasons for both opinions are never mixed.
    if (!segments || segments->Choice != SelectionOf(section) || !add(section)) return;
  }
}

bool StoryWrite::AddWriting(const Ref<Paragraph>& paragraph, WritingPages section, bool showCurrent,
                            bool checkMarks) {
  _cmdTypeWords = CommandInfo::New();
  const bool isCurrent = section == _page;
  if (section > _page || (isCurrent && !showCurrent)) return false;
  // True without drawing: the section counts as done, and the later ones may follow. Empty
  // sentences are left out because the flow below needs a first and a last word in each text.
  if (checkMarks || !paragraph || paragraph->Wordcount() == 0) return true;

  const bool readsBack = _page == WritingPages::Read;
  if (readsBack) WritingPopup::FixIcons(paragraph);
  const Ref<FontDef> font =
      readsBack ? VeskResources::Fonts::Book() : VeskResources::Fonts::Book2();
  const auto text = Make<TalkingText>(
      *_currentPage, *_popup, font, readsBack ? paragraph : WritingPopup::RemoveIcons(paragraph),
      TextWidth, readsBack || isCurrent ? Colors::Black : Colors::Gray);
  if (isCurrent) {
    for (const auto& word : text->Segments()) word->SetTextBackground(Colors::Cyan);
    _current = text;
  }

  const double lineStep = font->Height() * (readsBack ? ReadBackLineStep : 1);
  text->Place(TextLeft, lineStep, TextZ);
  if (_writing.empty()) {
    FlowWords(text->Segments(), text->Segments().front()->AbsoluteInView(), lineStep);
  } else {
    // Starts where the last word of the previous section ends, so that the sections run on as one
    // paragraph although each is a text of its own.
    FlowWords(text->Segments(), _writing.back()->Segments().back()->Bounds().TopRight(), lineStep);
    // When one section has been read the next follows, so starting the first reads them all.
    _writing.back()->SetLinkToPlayback(text);
  }

  // The finished text is all there is on its page, and a switch has to be able to start it.
  if (readsBack && _writing.empty()) {
    text->SetScanSpeakSound(VeskResources::Scanning::Play());
    _currentPage->Scanning()->Add(text);
  }
  // Added last, since the tests above ask whether this is the first text.
  _writing.push_back(text);
  return true;
}

void StoryWrite::AddChecklist(WritingPages first, bool checkMarks) {
  double y = ChecklistTop;
  // If the last word ends at 140, the rows start at 145, 171 and so on. Without text, as in the
  // checklist with marks, they start at 15.
  if (!_writing.empty()) y = _writing.back()->Segments().back()->Bounds().Bottom() + GapUnderText;

  // On the read-back page the first section asked for lies beyond Conclusion, so no rows are made.
  for (WritingPages section = first; section <= Conclusion; section = section + 1) {
    if (section == StillThink) continue;
    const Ref<TextResource> caption = section == WritingPages::Topic
                                          ? English::TopicIntroduction()
                                          : English::GetWritingCaption(section);
    const auto row = Make<WritingTarget>(*_currentPage, Rect(TextLeft, y, TextWidth, RowHeight),
                                         TextZ, caption, section == _page);
    // The page's own section is not ticked yet; JudgeSentence does that through the row kept in
    // the map below.
    row->SetShowCheckmark(checkMarks && section < _page);
    _targets[section] = row;
    y += RowHeight;
  }
}

void StoryWrite::ClearWriting() {
  _current = nullptr;
  // The lists are emptied before their members are purged, so nothing can reach a purged text or
  // row through them.
  for (const auto& text : std::exchange(_writing, {})) text->Purge();
  for (const auto& [section, row] : std::exchange(_targets, {})) row->Purge();
}

void StoryWrite::TypeNextWord() {
  Words words = _cmdTypeWords.Info().As<Words>().value_or(Words());
  if (words.empty()) return;
  words.front()->Fade(1, WordFadeIn);
  words.erase(words.begin());
  _cmdTypeWords.SetInfo(words);
  if (words.empty()) return;

  const int pause = TypingMilliseconds + VeskResources::Random().Next(TypingMilliseconds);
  QueueCommand(_cmdTypeWords, TimeSpan::FromMilliseconds(pause));
}

bool StoryWrite::HandleCurrentWritingFinished(const Ref<TalkingText>& caption) {
  if (_page == WritingPages::Read) {
    // The flag is not reset, so hearing the text again on the same screen brings no second
    // congratulation.
    if (!std::exchange(_congratulated, true)) {
      QueueCommand(_cmdCongratulate, PauseBeforeCongratulation);
    }
    return true;
  }
  // Tested for null first, as an empty caption would otherwise equal an empty current text and
  // turn the page.
  if (!_current || caption != _current) return false;
  QueueCommand(_cmdNextPage, PauseBeforeTurn);
  return true;
}

void StoryWrite::Congratulate() {
  // No finish command is given and nothing is awaited, so StopSound can cut the praise and the
  // fireworks short without setting anything off.
  _popup->Alt()->Say(_sound, _popup->Alt()->Assembly().Praise);
  _fireworks = Make<FireworkDisplay>(*_currentPage, Rect(_currentPage->GetSize()), FireworksAtOnce,
                                     FireworksInAll, CommandInfo(), FireworkZ);
}

}  // namespace Vesk
