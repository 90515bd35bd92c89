// The making of a talking text, its layout and its look. Its speech and its input are in text/.
#include "talkingbook/talking_text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/strings.h"
#include "frame/logs/error.h"
#include "talkingbook/controls/play_sprite.h"
#include "talkingbook/document/ending.h"
#include "talkingbook/document/illustration.h"
#include "talkingbook/talking_view.h"
#include "talkingbook/text/segment_layout.h"
#include "ui/look_and_feel.h"

namespace Quendry {
namespace {

constexpr int TextZ = 100;
constexpr double InactiveIconOpacity = 0.5;

/// The play arrow's height in heights of the font, and the part of a line that it is centred on.
constexpr double ArrowHeight = 1.1;
constexpr double ArrowLineShare = 0.6;
constexpr double ArrowGap = 5;

bool IsOneUntimedWord(const Paragraph& paragraph) {
  // An empty paragraph leaves here, before its first phrase is asked for.
  if (paragraph.Count() != 1) return false;
  const Phrase& phrase = *paragraph.GetPhrase(0);
  return !phrase.GetTimeCode() && phrase.Count() == 1;
}

}  // namespace

// All the other forms end here. The order matters: the segments are laid out in the owner's
// coordinates, AttachSegments then makes them relative to this text, and only after that can the
// play button be placed beside the first word.
void TalkingText::Init(View& owner, TalkingView& talker, Ref<TalkingSound> sound,
                       const Ref<FontDef>& font, const Ref<Paragraph>& paragraph,
                       const Rect& bounds, Justify justify, VerticalJustify verticalJustify,
                       Color color) {
  if (!font || !paragraph) throw std::invalid_argument("TalkingText needs a font and a paragraph");
  // The base gets no text of its own, since Value builds it from the segments.
  Text::Init(owner, nullptr, font, color);
  _talker = &talker;
  _sound = std::move(sound);
  _textHighlight = color;
  _supportsTalkingWord = paragraph->SupportsTalkingWord();
  _vocabWord = IsOneUntimedWord(*paragraph);
  _duration = paragraph->TimeCodeAll();

  _segments = SegmentLayout::LayOut(*this, *paragraph, bounds, justify, verticalJustify);
  // Segments that are not ready yet may still change their width, so LateUpdate lines them up
  // again once all are. Without segments there is nothing to wait for.
  _waitForRefresh = !std::ranges::all_of(_segments, &Segment::IsReady);
  if (_segments.empty()) {
    // A text without words keeps its place but gets no play button, which is why the other methods
    // test `_playButton` before using it.
    SetBounds({bounds.Location(), Size::Zero});
  } else {
    AttachSegments();
    AddPlayButton(*paragraph, justify);
  }
  SetZ(TextZ);
}

void TalkingText::Init(View& owner, TalkingView& talker, const Ref<FontDef>& font,
                       const Ref<Paragraph>& paragraph, const Rect& bounds, Justify justify,
                       VerticalJustify verticalJustify, Color color) {
  Init(owner, talker, talker.GetTalkingSound(), font, paragraph, bounds, justify, verticalJustify,
       color);
}

void TalkingText::Init(TalkingView& view, Ref<TalkingSound> sound, const Ref<FontDef>& font,
                       const Ref<Paragraph>& paragraph, const Rect& bounds, Justify justify,
                       VerticalJustify verticalJustify, Color color) {
  Init(view, view, std::move(sound), font, paragraph, bounds, justify, verticalJustify, color);
}

void TalkingText::Init(TalkingView& view, const Ref<FontDef>& font, const Ref<Paragraph>& paragraph,
                       const Rect& bounds, Justify justify, VerticalJustify verticalJustify,
                       Color color) {
  Init(view, view, font, paragraph, bounds, justify, verticalJustify, color);
}

void TalkingText::Init(View& owner, TalkingView& talker, Ref<TalkingSound> sound,
                       const Ref<FontDef>& font, const Ref<Paragraph>& paragraph, double maxWidth,
                       Color color, Justify justify) {
  Init(owner, talker, std::move(sound), font, paragraph, Rect(maxWidth, owner.Height()), justify,
       VerticalJustify::Top, color);
}

void TalkingText::Init(View& owner, TalkingView& talker, const Ref<FontDef>& font,
                       const Ref<Paragraph>& paragraph, double maxWidth, Color color) {
  Init(owner, talker, talker.GetTalkingSound(), font, paragraph, maxWidth, color, Justify::Left);
}

void TalkingText::Init(TalkingView& view, const Ref<FontDef>& font, const Ref<Paragraph>& paragraph,
                       double maxWidth, Color color) {
  Init(view, view, font, paragraph, maxWidth, color);
}

/// Wraps itself around the segments, which lie in the view, and takes them onto itself.
void TalkingText::AttachSegments() {
  // All segments are measured before any is moved, because moving them makes their coordinates
  // relative to this text and would spoil the extent. Each counts as at least 1 by 1, so one
  // without a size still marks its place.
  Rect extent = Rect::Empty;
  for (const Ref<Segment>& segment : _segments) {
    extent.Union(Rect(segment->X(), segment->Y(), std::max(1.0, segment->WidthWithIcon()),
                      std::max(1.0, segment->Height())));
  }
  SetBounds(extent);
  for (const Ref<Segment>& segment : _segments) {
    // With the extent at X 40, a segment at 52.7 lands on 12: the horizontal offset loses its
    // fraction, the vertical one keeps it.
    segment->MoveWith(this, std::trunc(segment->X() - extent.X), segment->Y() - extent.Y, 0);
  }
}

void TalkingText::AddPlayButton(const Paragraph& paragraph, Justify justify) {
  const double fontHeight = Font()->Height();
  _playButton = Make<PlaySprite>(*this, ArrowHeight * fontHeight);
  const Padding border = _playButton->ExtraClickableBorder();
  // Only with `Left` does the arrow follow the indent of the first word. Otherwise it stands left
  // of the whole text, since a longer line below may reach further left than the first.
  const double firstWord = justify == Justify::Left ? _segments.front()->X() : 0;
  // The clickable border may overlap the gap, so the gap is measured from the arrow inside it.
  // With the word at 20, a button 30 wide and a right border of 8, x is 20 - 30 + 8 - 5 = -7, and
  // the arrow inside the border ends at 15.
  const double x = firstWord - _playButton->Width() + border.Right - ArrowGap;
  // For a font height of 49 and a button 54 high, the middle term is (50 * 0.6 - 54) / 2 = -12.
  const double y = border.Top + ((fontHeight + 1) * ArrowLineShare - _playButton->Height()) / 2 +
                   LookAndFeel::Colors::TalkingText::PlayArrowSpriteOffsetY();
  _playButton->MoveWith(this, x, y, 0);

  const bool isCaption = dynamic_cast<const IllustrationCaption*>(&paragraph);
  // The button is made even when it starts hidden, so SetShowPlayButton can bring it up later.
  // While hidden it also keeps the text out of scanning, through WantsToScan.
  if (isCaption || Style() == NarrationStyle::Off) _playButton->SetVisible(false);
}

void TalkingText::Purge() {
  StopSpeech();
  // The list is emptied first, so whatever runs during the purge sees a text without segments.
  for (const Ref<Segment>& segment : std::exchange(_segments, {})) segment->Purge();
  Text::Purge();
}

void TalkingText::OnDestroy() {
  StopSpeech();
  _segments.clear();
  Text::OnDestroy();
}

Ref<TalkingView> TalkingText::Talker() const {
  return _talker.Live();
}

const Ref<TextResource>& TalkingText::Value() const {
  std::vector<std::string> words;
  for (const Ref<Segment>& segment : _segments) words.push_back(segment->ToString());
  // Built anew on each call, so it follows the segments. The returned reference is to this field
  // and changes with the next call; copy the `Ref` to keep a value.
  _words = Make<TextResource>(Join(words, " "));
  return _words;
}

void TalkingText::SetValue(Ref<TextResource> /*value*/) {
  constexpr const char* Message = "TalkingText.Value.set not supported!";
  Error::WriteLine(Message);
  throw std::logic_error(Message);
}

void TalkingText::AlignOtherTalkingText(const std::vector<Ref<TalkingText>>& others, double width) {
  // Where the next word goes, in this text's coordinates. It starts right after the last word, or
  // at the origin when there are none.
  Point pen;
  if (!_segments.empty()) {
    const Segment& last = *_segments.back();
    pen = Point(last.X() + last.WidthWithIcon(), last.Y());
  }

  Rect extent(GetSize());
  Ref<TalkingText> previous = this;
  for (const Ref<TalkingText>& other : others) {
    other->MoveWith(this, 0, 0, -1);
    // Links the previous text to this one and steps on: for A with others B and C, A leads to B,
    // then B to C.
    std::exchange(previous, other)->SetLinkToPlayback(other);
    for (const Ref<Segment>& segment : other->Segments()) {
      // A word that ends exactly at `width` stays on the line. At a width of 300, a word 30 wide
      // with the pen at 280 moves to the start of the next line.
      if (pen.X + segment->WidthWithIcon() > width) {
        pen = Point(0, pen.Y + segment->Font()->Height());
      }
      // The word is now placed in this text but stays in the other's list, so each text still owns
      // the words it reads.
      segment->MoveWith(this, pen.X, pen.Y, 0);
      extent.Union(segment->Bounds());
      pen.X += segment->WidthWithIcon();
    }
  }
  SetSize(extent.GetSize());
}

void TalkingText::LateUpdate() {
  if (_waitForRefresh && std::ranges::all_of(_segments, &Segment::IsReady)) {
    // Cleared first, so the words are lined up again once and not at every frame.
    _waitForRefresh = false;
    ReadjustPlacements();
  }
  Text::LateUpdate();
}

void TalkingText::ReadjustPlacements() {
  SegmentLayout::Reflow(_segments, GetTextJustify());
}

bool TalkingText::VerifyFit(const Paragraph& paragraph, const FontDef& font, const Rect& bounds) {
  const double lineHeight = font.Height() + 1;
  Point pen = bounds.Location();
  for (const Ref<Phrase>& phrase : paragraph.GetPhrases()) {
    for (const Ref<Word>& word : phrase->GetWords()) {
      pen.X += font.MeasureString(word->Text()).Width;
      if (pen.X + SegmentLayout::RightSlack > bounds.Right()) {
        pen = Point(bounds.X, pen.Y + lineHeight);
      }
      if (Ending::IsOneOf(word->Text(), {".", "!", "?"})) pen.X += font.SpaceWidth();
    }
  }
  return pen.Y + lineHeight < bounds.Bottom();
}

void TalkingText::SetColor(Color color) {
  Text::SetColor(color);
  for (const Ref<Segment>& segment : _segments) segment->SetColor(color);
}

void TalkingText::SetTextShadow(bool shadow) {
  Text::SetTextShadow(shadow);
  for (const Ref<Segment>& segment : _segments) segment->SetTextShadow(shadow);
}

void TalkingText::SetTextBackground(Color color) {
  SetBackColor(color);
  for (const Ref<Segment>& segment : _segments) segment->SetTextBackground(color);
}

void TalkingText::SetTextHighlightColor(Color color) {
  _textHighlight = color;
  for (const Ref<Segment>& segment : _segments) segment->SetTextHighlightColor(color);
}

void TalkingText::SetBackgroundHighlightColor(Color color) {
  _backgroundHighlight = color;
  for (const Ref<Segment>& segment : _segments) segment->SetBackgroundHighlightColor(color);
}

void TalkingText::SetActive(bool active) {
  if (active == _active) return;
  _active = active;
  if (_playButton) _playButton->SetActive(active);
  // The pale colour goes to the segments alone. The text keeps its full colour, from which
  // activating it again restores them.
  const Color color = active ? GetColor() : Color::AccentColor(GetColor());
  for (const Ref<Segment>& segment : _segments) {
    segment->SetColor(color);
    if (segment->Icon()) segment->Icon()->SetOpacity(active ? 1 : InactiveIconOpacity);
  }
}

bool TalkingText::ShowPlayButton() const {
  return _playButton && _playButton->Visible();
}

void TalkingText::SetShowPlayButton(bool show) {
  if (_playButton) _playButton->SetVisible(show);
}

Ref<PlaySprite> TalkingText::CreatePlayArrow(View& owner, double size) {
  return Make<PlaySprite>(owner, size);
}

void TalkingText::SetRollover(bool rollover) {
  _rollover = rollover;
  const Ref<TalkingText> head = ChainHead();
  bool playing = false;
  // Stops at the first text that is speaking, and otherwise relies on the chain having an end.
  // With A, B and C linked and B speaking, A's arrow shows playing.
  for (Ref<TalkingText> text = head; text && !playing; text = text->LinkToPlayback()) {
    playing = text->IsSpeechPlaying();
  }
  if (_playButton) _playButton->SetIsPlaying(playing);
  // The head's arrow is the one that shows, whichever text of the chain starts or stops.
  if (head->_playButton) head->_playButton->SetIsPlaying(playing);
}

void TalkingTextEvent::Init(Ref<TalkingText> owner, Quendry::NowPlaying status) {
  BaseEvent::Init();
  Owner = std::move(owner);
  // The status as it was when the event was made; the owner's own may have moved on by the time a
  // handler runs.
  NowPlaying = status;
}

}  // namespace Quendry
