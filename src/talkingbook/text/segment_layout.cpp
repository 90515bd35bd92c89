/*
 * Turns a paragraph into segments by moving a pen through a rectangle. LayOut takes the phrases in
 * reading order; each word is measured roughly, wrapped if it would not fit, made into one or two
 * segments and appended, which moves the pen by the real width. The pen, the hanging width of a
 * bullet and the memory of a hyphen carry over from word to word, so words can't be added out of
 * order. Centring is done afterwards, when the extent of the lines is known. Reflow works apart
 * from this, on segments that already exist.
 */
#include "talkingbook/text/segment_layout.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "base/strings.h"
#include "frame/logs/error.h"
#include "talkingbook/document/ending.h"
#include "talkingbook/document/glossary.h"
#include "talkingbook/talking_view.h"
#include "ui/elements/placement_utils.h"

namespace Quendry {
namespace {

using Line = std::span<const Ref<TalkingSegment>>;

/// In heights of the font.
constexpr double IndentWidth = 0.949;
// In heights of the font, and only for deciding on a wrap before the picture is fetched: a font 20
// high reckons with 25.
constexpr double EstimatedIconWidth = 1.25;

/// Segments that lie less far apart than this are re-flowed as one line.
constexpr double SameLineTolerance = 6;

// Null for a plain word, so callers must test the result before they ask for pictures, ranges or
// glossary data.
const TalkingWord* AsTalking(const Word& word) {
  return dynamic_cast<const TalkingWord*>(&word);
}

bool HasIcon(const TalkingWord* word) {
  return word && !word->Icon().empty();
}

// The attribute outranks the glossary: any value but "true", in whatever case, removes the line
// even from a word with an entry.
bool IsUnderlined(const TalkingWord& word, bool hasEntry) {
  const std::optional<std::string>& underline = word.UnderlineAttribute();
  return underline ? EqualsIgnoreCase(*underline, "true") : hasEntry;
}

/// What a word shows before and after a picture that stands beside it.
struct ShownText {
  std::string_view word;
  std::string_view punctuation;
};

ShownText SplitAtIcon(const Word& word) {
  const std::string_view text = word.Text();
  const TalkingWord* talking = AsTalking(word);
  if (!HasIcon(talking) || talking->GetIconPlacement() == IconPlacement::Top) return {text, {}};
  // Both parts stay empty, so the picture stands alone, without even the punctuation.
  if (talking->HiddenWord()) return {};

  std::string_view bare = text;
  if (Ending::IsOneOf(bare, {")", "??", "\""})) bare.remove_suffix(1);
  bare = Ending::Without(bare, {".", ",", "!", "?", ":"});
  // A word that is nothing but punctuation stays whole, or there would be no text beside the
  // picture.
  if (bare.empty()) return {text, {}};
  return {bare, text.substr(bare.size())};
}

/// Cuts the segments into runs; `startsLine` is given a segment and the first of the run before it.
template <class Predicate>
std::vector<Line> SplitLines(Line segments, Predicate startsLine) {
  std::vector<Line> lines;
  while (!segments.empty()) {
    // Starting at 1 gives each run at least one segment, so the loop advances and callers may use
    // front() and back(). The runs are views into the caller's vector, which must not change while
    // they are in use.
    size_t length = 1;
    while (length < segments.size() && !startsLine(*segments[length], *segments.front())) ++length;
    lines.push_back(segments.first(length));
    segments = segments.subspan(length);
  }
  return lines;
}

double SumOfWidths(Line line) {
  double width = 0;
  for (const Ref<TalkingSegment>& segment : line) width += segment->WidthWithIcon();
  return width;
}

}  // namespace

std::vector<Ref<TalkingSegment>> SegmentLayout::LayOut(TalkingText& text,
                                                       const Paragraph& paragraph,
                                                       const Rect& bounds, TalkingJustify justify,
                                                       TalkingVerticalJustify verticalJustify) {
  SegmentLayout layout(text, paragraph, bounds, justify);
  for (const Ref<Phrase>& phrase : paragraph.GetPhrases()) layout.AddPhrase(*phrase);
  if (verticalJustify == TalkingVerticalJustify::Center) layout.CenterVertically();
  if (justify == TalkingJustify::Center) layout.CenterLines();
  return std::move(layout._segments);
}

// The pen of a left-justified text starts one font height in, which indents the first line only,
// as StartLine goes back to the bare edge. A line height below 1 counts as 1: a font 20 high gives
// 21, and with a factor of 1.5 it gives 31.5. The font must stay declared before the members that
// are computed from it.
SegmentLayout::SegmentLayout(TalkingText& text, const Paragraph& paragraph, const Rect& bounds,
                             TalkingJustify justify)
    : _text(text),
      _talker(text.Talker()),
      _font(text.Font()),
      _bounds(bounds),
      _justify(justify),
      _lineHeight((_font->Height() + 1) * std::max(1.0, paragraph.LineHeight())),
      _indent(IndentWidth * _font->Height()),
      _wordsHaveRanges(paragraph.SupportsTalkingWord()),
      _pen(bounds.X + (justify == TalkingJustify::Left ? _font->Height() : 0), bounds.Y) {}

void SegmentLayout::AddPhrase(const Phrase& phrase) {
  BeginPhrase(phrase);
  for (const Ref<Word>& word : phrase.GetWords()) AddWord(*word, phrase);
  // Set only after the whole phrase is in, so while its words are being added AddIcon sees a
  // phrase end only on the segments of earlier phrases.
  if (!_segments.empty()) _segments.back()->SetEndsPhrase(true);
  // In centred text a phrase closes its line unless it says otherwise. A following phrase that
  // asks for a new line finds the pen at a line start and does not break again.
  if (_justify == TalkingJustify::Center && phrase.NewLine().value_or(true)) StartLine(1);
}

void SegmentLayout::BeginPhrase(const Phrase& phrase) {
  bool inBulletItem = phrase.Count() > 0 && phrase.GetWord(0)->Text() == Phrase::Bullet;
  if (phrase.NewLine().value_or(false) && !_atLineStart) {
    StartLine(phrase.Spacing());
    // The hanging width still belongs to the phrase before, so whatever follows a bullet item on a
    // new line is indented, be it the next bullet or more of the same item.
    if (_hangingWidth > 0 || phrase.Indent()) _pen.X = std::trunc(_pen.X + _indent);
    if (_hangingWidth > 0 && !inBulletItem) {
      // Text without a bullet of its own is set under the words of the item, not under the bullet,
      // and counts as part of the item for the phrases after it.
      _pen.X = std::trunc(_pen.X + _hangingWidth);
      inBulletItem = true;
    }
  } else if (phrase.Spacing() > 1) {
    // No line is started here, so only the lines beyond the first are added: a spacing of 2 with
    // lines of 21 moves the pen down by 21.
    _pen.Y += (phrase.Spacing() - 1) * _lineHeight;
  }

  // A blank at the end of a text has no width, so the bullet is measured before a word.
  _hangingWidth =
      inBulletItem ? _font->MeasureString("• am").Width - _font->MeasureString("am").Width : 0;
}

void SegmentLayout::StartLine(double lines) {
  _pen = Point(std::trunc(_bounds.X), _pen.Y + lines * _lineHeight);
  _atLineStart = true;
}

void SegmentLayout::AddWord(const Word& word, const Phrase& phrase) {
  const TalkingWord* talking = AsTalking(word);
  // Nothing would be visible. Leaving this early also keeps the hyphen memory as the last shown
  // word left it.
  if (talking && talking->HiddenWord() && !HasIcon(talking)) return;
  // With the right edge at 300 and the pen at 250, a word of 48 wraps, since 250 + 48 + 3 is 301.
  if (_pen.X + EstimateWidth(word) + RightSlack > _bounds.Right()) WrapLine(phrase);

  const Ref<FontDef> ownFont = talking ? OwnFont(*talking) : _font;
  const Ref<FontDef> font = Styled(ownFont, word);
  // An alpha of 0 means that the word has no colour of its own.
  const Color color = word.GetColor().A != 0 ? word.GetColor() : _text.GetColor();
  // Call this once for each word shown, because it also records whether the word ends in a hyphen
  // for the next one.
  const TalkingSegment::SpacePadding padding = NextPadding(word);
  const TalkingSegment::Speech speech = SpeechOf(word, phrase);
  const bool underline = talking && IsUnderlined(*talking, static_cast<bool>(speech.Entry));
  const ShownText shown = SplitAtIcon(word);

  const auto segment =
      Make<TalkingSegment>(_text, shown.word, font, color, padding, underline, speech);
  segment->SetTextHighlightColor(_text.TextHighlightColor());
  segment->SetBackgroundHighlightColor(_text.BackgroundHighlightColor());
  if (talking) segment->SetId(talking->Id());
  if (HasIcon(talking)) AddIcon(*segment, *talking);
  // The picture must be set by now, as Append advances by the width with it. A word in a smaller
  // font is lowered by the difference in height: 14 against 20 puts it 6 further down.
  Append(segment, talking ? talking->FontOffset() + _font->Height() - ownFont->Height() : 0);

  if (!shown.punctuation.empty()) {
    // The mark follows the picture as a segment of its own. It shares the word's time range but
    // has no vocabulary or glossary entry.
    Append(Make<TalkingSegment>(_text, shown.punctuation, font, color, padding, false,
                                TalkingSegment::Speech{.Range = speech.Range}),
           0);
  }
}

// For a text 30 wide in a font 20 high, a picture beside the word gives 55, one on top gives 30,
// and a hidden word gives 25.
double SegmentLayout::EstimateWidth(const Word& word) const {
  const double textWidth = _font->MeasureString(word.Text()).Width;
  const TalkingWord* talking = AsTalking(word);
  if (!HasIcon(talking)) return textWidth;
  const double iconWidth = _font->Height() * EstimatedIconWidth;
  if (talking->HiddenWord()) return iconWidth;
  return talking->GetIconPlacement() == IconPlacement::Top ? std::max(textWidth, iconWidth)
                                                           : textWidth + iconWidth;
}

void SegmentLayout::WrapLine(const Phrase& phrase) {
  StartLine(1);
  // Wrapped lines of a bullet item align with its text: a left edge of 10, a bullet of 12 and an
  // indent of 18.98 put the pen at 40.
  if (_hangingWidth > 0) _pen.X = std::trunc(_pen.X + _hangingWidth + _indent);
  // The very first word may already be too wide, and then there is no earlier segment to widen.
  if (_segments.empty()) return;

  // Words that light up together across the break form one band up to the right edge.
  TalkingSegment& last = *_segments.back();
  const bool litTogether =
      last.GetTimeCode() && phrase.GetTimeCode() &&
      TimeCode::SamePosition(last.GetTimeCode()->AudioEnd(), phrase.GetTimeCode()->AudioEnd());
  const double room = _bounds.Right() - last.X();
  if (litTogether && room > last.WidthWithIcon()) last.SetMaxWidth(room, TextJustify::Left);
}

TalkingSegment::Speech SegmentLayout::SpeechOf(const Word& word, const Phrase& phrase) const {
  TalkingSegment::Speech speech{phrase.GetTimeCode(), word.GetVocabulary(), word.Syllables()};
  if (const TalkingWord* talking = AsTalking(word)) {
    // Where the paragraph times its words, the word's own range replaces that of the phrase, even
    // if it is empty.
    if (_wordsHaveRanges) speech.Range = talking->GetTimeCode();
    speech.Entry = FindEntry(*talking);
    speech.MusicLevels = Vocabulary::GetMusicSyncInfo(talking->MusicSyncFile());
  }
  return speech;
}

Ref<GlossaryEntry> SegmentLayout::FindEntry(const TalkingWord& word) const {
  if (!word.IsGlossaryWord() || !word.GetVocabulary() || !_talker || !_talker->GlossaryActive()) {
    return nullptr;
  }
  const Ref<Glossary>& glossary = _talker->GetGlossary();
  if (!glossary) return nullptr;
  const Ref<GlossaryEntry> entry = glossary->GetEntry(word.Key());
  // The word's key is tried first, and the entry named by its attribute only if the key finds
  // nothing.
  return entry || !word.GlossaryAttribute() ? entry : glossary->GetEntry(*word.GlossaryAttribute());
}

Ref<FontDef> SegmentLayout::OwnFont(const TalkingWord& word) const {
  // A size of 0 or less means the size of the text.
  const int size = word.FontSize() > 0 ? word.FontSize() : _font->GetSize();
  if (!word.Font().empty() && _talker) {
    return Make<FontDef>(_talker->LoadSpecialFont(word.Font()), size);
  }
  return size == _font->GetSize() ? _font : Make<FontDef>(_font, size);
}

Ref<FontDef> SegmentLayout::Styled(Ref<FontDef> font, const Word& word) const {
  if (word.Italic() && !font->HasStyle(FontDefStyles::Italic)) {
    font = Make<FontDef>(font, _font->Style() | FontDefStyles::Italic);
  }
  if (word.Bold() && !font->HasStyle(FontDefStyles::Bold)) {
    font = Make<FontDef>(font, font->Style() | FontDefStyles::Bold);
  }
  return font;
}

// A hyphen takes away the blank between two words: "well-" gets Left and the following "known"
// gets Right. A word that ends in a hyphen and also follows one gets None.
TalkingSegment::SpacePadding SegmentLayout::NextPadding(const Word& word) {
  using enum TalkingSegment::SpacePadding;
  const bool joinsNext = TalkingSegment::EndsWithHyphen(TalkingSegment::TrimSpace(word.Text()));
  const bool joinsPrevious = std::exchange(_afterHyphen, joinsNext);
  if (joinsNext) return joinsPrevious ? None : Left;
  return joinsPrevious ? Right : Both;
}

void SegmentLayout::AddIcon(TalkingSegment& segment, const TalkingWord& word) const {
  const Ref<SpriteResource> picture = _talker ? _talker->GetIconResource(word.Icon()) : nullptr;
  if (!picture) {
    // The word stays in the layout without its picture, so a missing file costs no text.
    Error::WriteLine("TalkingText.CreatePhrases - Missing icon: " + word.Icon());
    return;
  }
  const IconPlacement placement = word.GetIconPlacement();
  // The segment being made is not appended yet, so back() is the one before it. Off the start of a
  // line there is such a segment, because only Append clears that flag. Pictures are not shared
  // across a line break or the end of a phrase.
  const bool mayShare = !_atLineStart && !_segments.back()->EndsPhrase();
  if (mayShare && _segments.back()->ShareIconsIfPossible(segment, picture, placement)) return;
  segment.SetIcon(picture, word.IconScale(), placement, word.IconBacking());
}

void SegmentLayout::Append(const Ref<TalkingSegment>& segment, double yOffset) {
  segment->Place(_pen.X, _pen.Y + yOffset, SegmentZ);
  _segments.push_back(segment);
  _pen.X = std::trunc(_pen.X + segment->WidthWithIcon());
  _atLineStart = false;
}

void SegmentLayout::CenterVertically() const {
  Rect block = Rect::Empty;
  for (const Ref<TalkingSegment>& segment : _segments) block.Union(segment->Bounds());
  for (const Ref<TalkingSegment>& segment : _segments) {
    // The block was measured before anything moved, so each segment keeps its distance from the
    // top of the block.
    const double top = RectUtils::Centered(block.Height, _bounds.Y, _bounds.Height);
    segment->Place(segment->X(), top + segment->Y() - block.Y);
  }
}

void SegmentLayout::CenterLines() const {
  const auto liesLower = [](const TalkingSegment& segment, const TalkingSegment& first) {
    return segment.Y() > first.Y();
  };
  for (const Line line : SplitLines(_segments, liesLower)) {
    const double left = line.front()->X();
    // Measured from the placed positions, so the line moves as a whole and the gaps within it stay
    // as they are.
    const double width = line.back()->X() + line.back()->WidthWithIcon() - left;
    const double shift = RectUtils::Centered(width, _bounds.X, _bounds.Width) - left;
    for (const Ref<TalkingSegment>& segment : line) {
      segment->Place(segment->X() + shift, segment->Y());
    }
  }
}

void SegmentLayout::Reflow(const std::vector<Ref<TalkingSegment>>& segments, TextJustify justify) {
  const auto liesApart = [](const TalkingSegment& segment, const TalkingSegment& first) {
    // Words on one line may differ a little in height: with the first at 100, one at 104 is still
    // on its line and one at 106 starts another.
    return std::abs(std::trunc(segment.Y()) - std::trunc(first.Y())) >= SameLineTolerance;
  };
  const std::vector<Line> lines = SplitLines(segments, liesApart);
  double widest = 0;
  for (const Line line : lines) widest = std::max(widest, SumOfWidths(line));

  for (const Line line : lines) {
    const double spare = justify == TextJustify::Left ? 0 : widest - SumOfWidths(line);
    // With the widest line at 200, a line of 140 has 60 to spare and starts at 30 when centred, at
    // 60 when right-justified and at 0 otherwise.
    double x = justify == TextJustify::Center ? spare / 2 : spare;
    for (const Ref<TalkingSegment>& segment : line) {
      segment->Place(x, segment->Y());
      x += segment->WidthWithIcon();
    }
  }
}

}  // namespace Quendry
