/*
 * Shows one word of a talking text and lights it up. Init sizes the word with its share of the
 * blanks around it, so that neighbouring segments can be set edge to edge, and keeps what is
 * needed to speak it. Taps are not handled here but passed to the owning text, which is held
 * weakly: once it is gone, they do nothing there. Highlighting switches between stored colours, so
 * the setters decide what a later highlight looks like.
 */
#include "talkingbook/text/talking_segment.h"

#include <algorithm>

#include "frame/window/window.h"
#include "talkingbook/document/ending.h"
#include "talkingbook/talking_text.h"
#include "ui/look_and_feel.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

using SpacePadding = TalkingSegment::SpacePadding;

constexpr TimeSpan DoubleTapTime = TimeSpan::FromMilliseconds(500);
constexpr TimeSpan PauseAfterWord = TimeSpan::FromSeconds(0.25);
constexpr TimeSpan PauseAfterPhrase = TimeSpan::FromSeconds(0.75);

/// What a segment is wider than its word, besides its share of the blanks.
constexpr double Slack = 2;
constexpr double UnderlineThickness = 2;
constexpr double UnderlineRise = 3;

// Neighbours each bring half a blank: with a blank of 6, Both adds 6 to the width and a single
// side adds 3.
double BlankShare(SpacePadding padding) {
  if (padding == SpacePadding::None) return 0;
  return padding == SpacePadding::Both ? 1 : 0.5;
}

// The word is pushed against the side without a blank, where it has to touch its neighbour.
TextJustify GetPaddingJustification(SpacePadding padding) {
  if (padding == SpacePadding::Left) return TextJustify::Right;
  return padding == SpacePadding::Right ? TextJustify::Left : TextJustify::Center;
}

Padding GetTextPadding(SpacePadding padding, const FontDef& font) {
  const double half = font.SpaceWidth() / 2;
  return {padding == SpacePadding::Right ? 0 : half, 0, padding == SpacePadding::Left ? 0 : half,
          0};
}

bool IsSingleWord(NowPlaying status) {
  return status == NowPlaying::PlayingSingleWord || status == NowPlaying::PlayingGlossaryWord ||
         status == NowPlaying::PlayingSyllablesWord;
}

}  // namespace

void TalkingSegment::Init(TalkingText& owner, std::string_view text, const Ref<FontDef>& font,
                          Color color, SpacePadding padding, bool underline, Speech speech) {
  View& view = *owner.Owner();
  const std::string_view word = TrimSpace(text);
  const Size wordSize = font->MeasureString(word);
  Text::Init(view, nullptr, font, color);
  SetTextWrapping(TextWrapping::NoWrap);
  // A word of 40 with a blank of 6 on Both sides is given 40 + 2 + 6 = 48.
  SetMaxWidth(wordSize.Width + Slack + BlankShare(padding) * font->SpaceWidth(),
              GetPaddingJustification(padding));
  SetPadding(GetTextPadding(padding, *font));
  SetValue(Make<TextResource>(std::string(word)));

  _text = &owner;
  _speech = std::move(speech);
  _endsSentence = DoesEndSentence(word);
  _color = color;
  // Equal colours mean that a highlight leaves the text colour alone until another one is set.
  _textHighlightColor = color;
  if (underline) AddUnderline(view, wordSize);
}

// Reads the padding to start the line under the first letter, so it must run after SetPadding. For
// a text 20 high the line is offset by 17.
void TalkingSegment::AddUnderline(View& view, Size textSize) {
  const auto line = Make<NativeSprite>(view, Size(textSize.Width, UnderlineThickness));
  line->SetBackColor(Colors::Gray);
  line->MoveWith(this, GetPadding().Left, textSize.Height - UnderlineRise, 1);
}

std::optional<TimeCode> TalkingSegment::RangeOf(std::span<const Ref<TalkingSegment>> segments) {
  // Stays empty when there are no segments.
  std::optional<TimeCode> all;
  for (const Ref<TalkingSegment>& segment : segments) {
    all = TimeCode::Join(all, segment->GetTimeCode());
  }
  return all;
}

bool TalkingSegment::DoesEndSentence(std::string_view text) {
  // Closing brackets and quotes are looked past, so a word ending in a full stop and a quotation
  // mark still ends the sentence. A colon counts as an end too.
  return Ending::IsOneOf(Ending::Without(text, {")", "î", "\"", "”"}), {".", "!", "?", ":"});
}

bool TalkingSegment::EndsWithHyphen(std::string_view text) {
  // A dash standing alone is a word between blanks and joins nothing, unlike the one at the end of
  // "well–".
  return text != "–" && Ending::IsOneOf(text, {"–", "…", "—", "-"});
}

std::string_view TalkingSegment::TrimSpace(std::string_view text) {
  return Ending::Without(text, {" "});
}

void TalkingSegment::SetEndsPhrase(bool ends) {
  _endsPhrase = ends;
  _silenceAfter = ends ? PauseAfterPhrase : PauseAfterWord;
}

void TalkingSegment::OnMouseDown(Point mouse, int clicks) {
  const TimeSpan now = Window::Now();
  const bool doubleTap = _lastClick && now - *_lastClick < DoubleTapTime;
  // A double tap clears the memory, so a third tap counts as a first: taps at 0, 300 and 500 ms
  // are reported as 1, 2 and 1. The count passed in goes only to the base class.
  _lastClick = doubleTap ? std::nullopt : std::optional(now);
  if (const auto text = _text.Live()) text->SegmentMouseDown(this, mouse, doubleTap ? 2 : 1);
  Text::OnMouseDown(mouse, clicks);
}

void TalkingSegment::Click(int clicks) {
  if (const auto text = _text.Live()) text->SegmentMouseDown(this, AbsoluteLocation(), clicks);
}

void TalkingSegment::SetHighlight(bool highlight) {
  // Done before the early return, so the syllables go even when the highlight itself does not
  // change.
  HideSyllables();
  if (highlight == _highlighted) return;
  _highlighted = highlight;
  SetBackColor(highlight ? BackgroundHighlightColor() : _background);
  LightIcon(highlight);
  if (_textHighlightColor != _color && _textHighlightColor.A != 0) {
    SetColor(highlight ? _textHighlightColor : _color);
    // Only a font that has a shadow is touched: it loses the shadow while lit and gets it back
    // afterwards.
    if (Font()->TextShadow()) SetTextShadow(!highlight);
  }
}

Color TalkingSegment::BackgroundHighlightColor() const {
  namespace Theme = LookAndFeel::Colors::TalkingText;
  if (_backgroundHighlightColor.A != 0) return _backgroundHighlightColor;
  const Ref<TalkingText> text = _text.Lock();
  // The theme's colour for single words applies only while the text plays one, and falls back to
  // the general colour if the theme has none.
  if (!text || !IsSingleWord(text->Status())) return Theme::Highlighting();
  return Theme::SingleWordHighlighting().value_or(Theme::Highlighting());
}

void TalkingSegment::SetTextBackground(Color color) {
  // Remembered as the colour to return to when a highlight ends.
  _background = color;
  SetBackColor(color);
}

}  // namespace Quendry
