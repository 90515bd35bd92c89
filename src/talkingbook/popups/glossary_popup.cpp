/*
 * Builds a definition as a talking text and wraps a pop-up around it. The text is made first, in
 * the word's own view, because its measured size decides the size and place of the frame; only
 * then does it move into the pop-up.
 */
#include "talkingbook/popups/glossary_popup.h"

#include <algorithm>
#include <cmath>

#include "talkingbook/document/glossary.h"
#include "talkingbook/talking_text.h"
#include "talkingbook/talking_view.h"

namespace Quendry {
namespace {

/// The share of the word's view that a definition may span.
constexpr double WidthShare = 0.75;
constexpr double NominalHeight = 50;
constexpr double RightMargin = 20;
/// What the frame adds to the size of the definition.
constexpr Size FrameSize{15, 4};
constexpr int DefinitionZ = 100;

/// The theme's highlight is made for dark text: the pop-up's white could not be read on it.
Color LitTextColor(const Glossary& glossary) {
  // Only when both colours have an alpha of 0 is black used; if either is set, the glossary's
  // highlight colour is taken as it is.
  const bool leftToTheme =
      glossary.HighlightColor().A == 0 && glossary.HighlightBackground().A == 0;
  return leftToTheme ? Colors::Black : glossary.HighlightColor();
}

Ref<TalkingText> MakeDefinition(TalkingView& talker, const TalkingSegment& word) {
  View& owner = *word.Owner();
  const Glossary& glossary = *talker.GetGlossary();
  auto text = Make<TalkingText>(
      owner, talker, talker.GlossarySound(), glossary.TextFont(), word.GetGlossary()->Definition(),
      Rect(std::trunc(owner.Width() * WidthShare), NominalHeight), TalkingJustify::Center,
      TalkingVerticalJustify::Top, glossary.TextColor());
  text->SetTextBackground(glossary.TextBackground());
  text->SetTextHighlightColor(LitTextColor(glossary));
  text->SetBackgroundHighlightColor(glossary.HighlightBackground());
  text->SetWantsClick(false);
  text->SetWantsClickSpeech(false);
  text->SetShowPlayButton(false);
  return text;
}

}  // namespace

void GlossaryPopup::Init(TalkingView& talker, const TalkingSegment& word) {
  View& owner = *word.Owner();
  const Glossary& glossary = *talker.GetGlossary();
  _definition = MakeDefinition(talker, word);

  const Size size = _definition->GetSize();
  // A word at 100 that is 60 wide, with a definition 200 wide, gives 100 + (60 - 200) / 2 = 30.
  const double centered = word.TextX() + (word.Width() - size.Width) / 2;
  // The left margin is applied last, so it wins when the definition is too wide to keep both.
  const double x =
      std::max(LeftMargin, std::min(centered, owner.Width() - size.Width - RightMargin));
  const double y = word.TextY() + word.Height() + glossary.TextFont()->Height() / 3;
  WordPopup::Init(owner, {x, y}, {size.Width + FrameSize.Width, size.Height + FrameSize.Height});
  SetBackColor(glossary.TextBackground());

  // The definition was created in the word's view and has to leave it before the pop-up can take
  // it.
  owner.Remove(_definition);
  Add(_definition);
  _definition->Place(Inset.X, Inset.Y, DefinitionZ);
}

}  // namespace Quendry
