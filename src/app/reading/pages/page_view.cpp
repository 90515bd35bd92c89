/*
 * Lays out one page of paragraphs and reads it aloud. Every Init ends in the longest one, which
 * runs down the paragraphs with _nextY as its cursor, makes a text for each and links it to the
 * one before, so that playback can pass along the page. A highlighted phrase is noted during the
 * layout, and Read later prefers it to the first text.
 */
#include "app/reading/pages/page_view.h"

#include <algorithm>

#include "app/reading/questions/vocab_question.h"
#include "app/shell/assets/vesk_resources.h"
#include "app/shell/content/story.h"
#include "app/shell/screens/story_view.h"
#include "app/shell/window/vesk_window.h"
#include "base/numbers.h"
#include "frame/scanning/scan_group.h"
#include "talkingbook/talking_text.h"
#include "ui/canvas/canvas_sprite.h"
#include "ui/elements/placement_utils.h"

namespace Vesk {
namespace {

constexpr int PageZ = 1000;
constexpr int PageNumberZ = 100;
constexpr double PageNumberMargin = 4;
constexpr double CenteredMargin = 100;
constexpr Color HeadingFill{148, 200, 126};
constexpr double DimmedSymbolOpacity = 0.5;

// In heights of the book's font
constexpr double StoryGap = 4;
constexpr double QuestionGap = 1.25;
constexpr double CenteredLift = 1.5;
constexpr double HeadingSides = 1.5;
constexpr double HeadingAbove = 1.25;
constexpr double HeadingAboveSymbols = 2.75;
constexpr double HeadingBelow = 0.25;

template <class Kind>
bool HasParagraph(const std::vector<Ref<Paragraph>>& paragraphs) {
  return std::ranges::any_of(paragraphs, &Ref<Paragraph>::Is<Kind>);
}

// An id of "chapter-12" gives 12; an id without the prefix gives nothing.
std::optional<int> ChapterOf(const Paragraph& paragraph) {
  constexpr std::string_view Prefix = "chapter-";
  const std::string_view id = paragraph.Id();
  return id.starts_with(Prefix) ? ParseInt(id.substr(Prefix.size())) : std::nullopt;
}

/// A centred line other than a chapter's title: a section's name, or a refrain.
bool IsHeading(const Paragraph& paragraph) {
  return paragraph.Center() && !paragraph.ToString().starts_with("Chapter");
}

// The ends count: a range that stops at 300 touches one that starts at 300. A missing time code
// touches nothing.
bool Touch(const std::optional<TimeCode>& a, const std::optional<TimeCode>& b) {
  return a && b && a->AudioEnd() >= b->AudioStart() && a->AudioStart() <= b->AudioEnd();
}

}  // namespace

const CommandInfo& PageView::PagePurged() {
  static const CommandInfo command = CommandInfo::New();
  return command;
}

// The story is checked for null because a screen may have none open; then the preference alone
// decides.
bool PageView::OmitsSymbols(const StoryView& screen) {
  const Ref<Story>& story = screen.GetStory();
  return screen.GetVeskWindow().GetPreferences()->PrefOmitSymbols()->Value() ||
         (story && story->UseTextToSpeech());
}

// Pages are counted from 0 but numbered from 1, so page 0 shows a 1.
void PageView::Init(StoryView& owner, int page, bool wantsClicks, const std::string& highlightId) {
  Init(owner, owner.GetStory()->GetPage(page, OmitsSymbols(owner)), wantsClicks, /*center=*/false,
       page + 1, highlightId);
}

void PageView::Init(StoryView& owner, const std::vector<Ref<Paragraph>>& paragraphs,
                    bool wantsClicks, bool center, int pageNum, const std::string& highlightId) {
  Init(owner, owner, paragraphs, wantsClicks, center, pageNum, highlightId);
}

void PageView::Init(StoryView& owner, TalkingView& talker,
                    const std::vector<Ref<Paragraph>>& paragraphs, bool wantsClicks, bool center,
                    int pageNum, const std::string& highlightId) {
  View::Init(owner, StoryView::PageBounds);
  SetZ(PageZ);
  SetBackColor(Colors::White);
  _story = &owner;
  if (pageNum > 0) AddPageNumber(pageNum);

  const double line = VeskResources::Fonts::Book()->Height();
  const double lift = center ? CenteredLift * line : 0;
  const double plainGap = center ? 0 : StoryGap;
  // A page with any question uses 1.25 font heights between paragraphs, centred or not. Otherwise
  // the gap is 4 heights, or none on a centred page.
  const double gap = line * (HasParagraph<Question>(paragraphs) ? QuestionGap : plainGap);
  // Centred vocabulary questions are read through the screen's glossary sound; other pages use the
  // talker's own.
  const Ref<TalkingSound> player = center && HasParagraph<VocabQuestion>(paragraphs)
                                       ? owner.GlossarySound()
                                       : talker.GetTalkingSound();
  // A centred page starts 1.5 font heights higher. The same amount is added back after the loop,
  // so the lift moves the paragraphs but not the final _nextY.
  _nextY = Top - lift;

  Ref<TalkingText> previous;
  for (const Ref<Paragraph>& paragraph : paragraphs) {
    // If several paragraphs open a chapter, the last one counts; other paragraphs leave the value
    // as it was.
    if (const auto chapter = ChapterOf(*paragraph)) _chapterStart = chapter;

    const Ref<TalkingText> text = AddText(talker, player, paragraph, center);
    if (!highlightId.empty()) DimAllButPhrase(text, *paragraph, highlightId);
    if (!wantsClicks) {
      text->SetShowPlayButton(false);
      text->SetWantsClick(false);
    } else if (previous) {
      // Each text is linked when its successor exists, so the last one links to nothing. The first
      // has no predecessor and skips this branch, keeping its play button as it was made.
      previous->SetLinkToPlayback(text);
      if (IsHeading(*paragraph)) text->SetShowPlayButton(true);
    }
    previous = text;
    // The gap is added after the last paragraph as well, so NextY already leaves room for whatever
    // is put below.
    _nextY += text->Height() + gap;
  }
  _nextY += lift;
}

void PageView::AddPageNumber(int pageNum) {
  const auto number = Make<Text>(*this, Make<TextResource>(std::to_string(pageNum)),
                                 VeskResources::Fonts::PageNum(), Colors::DarkGray);
  PlacementUtils::PlaceXCentered(*number, Rect(GetSize()),
                                 Height() - number->Height() - PageNumberMargin, PageNumberZ);
}

// Places the text at _nextY but does not move it on; the caller does that once it knows the
// height.
Ref<TalkingText> PageView::AddText(TalkingView& talker, const Ref<TalkingSound>& player,
                                   const Ref<Paragraph>& paragraph, bool center) {
  const Rect room(Width() - 2 * (center ? CenteredMargin : PageMargin), Height());
  const auto text =
      Make<TalkingText>(*this, talker, player, VeskResources::Fonts::Book(), paragraph, room,
                        center ? TalkingJustify::Center : TalkingJustify::LeftNoIndent,
                        TalkingVerticalJustify::Top, Colors::Black);
  text->SetScanSpeakSound(VeskResources::Scanning::Play());
  // A paragraph that is centred in itself is put in the middle even on a page that is not, though
  // its room keeps the narrower page margin.
  const bool inMiddle = center || paragraph->Center();
  text->Place(inMiddle ? RectUtils::Centered(text->Width(), Width()) : PageMargin, _nextY);
  if (IsHeading(*paragraph)) AddHeadingBackdrop(text);

  // Just the first text joins the scan group, so scanning meets the page as one item, in keeping
  // with its being read as one passage.
  if (!_first) {
    _first = text;
    Scanning()->Add(text);
  }
  return text;
}

void PageView::AddHeadingBackdrop(const Ref<TalkingText>& heading) {
  const Ref<StoryView> screen = GetStory();
  if (screen->GetStory() && screen->GetStory()->UseTextToSpeech()) return;

  const double line = heading->Font()->Height();
  const double sides = line * HeadingSides;
  // Symbols stand above their words, outside the text's bounds. A heading without one, such as a
  // section's name, gets no empty room for them.
  const bool hasSymbols = std::ranges::any_of(
      heading->Segments(), [](const Ref<TalkingSegment>& word) { return word->Icon() != nullptr; });
  // With a font height of 20, the box reaches 55 above a heading with symbols or 25 above one
  // without, 5 below it and 30 to each side.
  const double above = line * (hasSymbols ? HeadingAboveSymbols : HeadingAbove);
  const auto box = Make<CanvasSprite>(*this, heading->Width() + 2 * sides,
                                      heading->Height() + above + line * HeadingBelow, HeadingFill);
  // Tied to the heading with offsets, and one step behind it so that the words stay on top.
  box->MoveWith(heading, -sides, -above, -1);
}

// The phrase is found by its id, and its time code then decides word by word what stays bright. If
// no phrase has the id, or it has no time code, the range is empty and every word of this text is
// dimmed. That is what happens to the page's other paragraphs.
void PageView::DimAllButPhrase(const Ref<TalkingText>& text, const Paragraph& paragraph,
                               const std::string& phraseId) {
  std::optional<TimeCode> range;
  for (const Ref<Phrase>& phrase : paragraph.GetPhrases()) {
    if (phrase->Id() != phraseId) continue;
    range = _highlightedTimeCode = phrase->GetTimeCode();
    _highlightedText = text;
  }

  for (const Ref<TalkingSegment>& word : text->Segments()) {
    // Comparing times rather than positions works because words and phrases carry time codes on
    // the same recording.
    if (Touch(word->GetTimeCode(), range)) continue;
    word->SetColor(Colors::DarkGray);
    if (word->Icon()) word->Icon()->SetOpacity(DimmedSymbolOpacity);
  }
}

Ref<StoryView> PageView::GetStory() const {
  return _story.Lock();
}

// The highlighted phrase is played alone, without going on to the next text. Otherwise the first
// text is clicked as if tapped, provided that it is active; an inactive one counts as nothing to
// read.
bool PageView::Read() {
  if (_highlightedText && _highlightedTimeCode) {
    _highlightedText->PlaySpeech(*_highlightedTimeCode, /*queueNextOnFinish=*/false);
    return true;
  }
  if (!_first || !_first->Active()) return false;
  _first->Click();
  return true;
}

void PageView::Purge() {
  // The scan group is not told by the text itself, so the page takes its entry out before its
  // views are purged.
  if (_first) Scanning()->Remove(_first);
  QueueCommand(PagePurged());
  View::Purge();
}

}  // namespace Vesk
