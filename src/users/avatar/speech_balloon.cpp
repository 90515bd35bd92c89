/*
 * Builds a balloon from a transparent container that holds a picture and, if wanted, a centred
 * caption. The fullest setup measures the caption, then passes the size down to the setup that
 * makes the picture. Placing cancels the character's scale and turns the balloon toward the middle
 * of the screen.
 */
#include "users/avatar/speech_balloon.h"

#include <algorithm>

#include "frame/window/window.h"
#include "resources/embedded.h"
#include "ui/elements/sprite.h"
#include "ui/text/text.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

constexpr int kBalloonZ = 1000;
/// How far in from the character's side the balloon's tail stands, as a share of its width.
constexpr double kTailInset = 0.3;

}  // namespace

void SpeechBalloon::Init(NativeSprite& character, SpeechBalloonType type, const Ref<FontDef>& font,
                         const Ref<TextResource>& caption) {
  const Size size = CalcSize(*font, caption);
  Init(character, type, size.Width, size.Height);
  SetCaptionText(Make<Text>(*character.Owner(), caption, font, Colors::Black));
  CaptionText()->MoveWith(this, CaptionZ, BoundsFit::None, BoundsJustify::MiddleCenter);
}

void SpeechBalloon::Init(NativeSprite& character, SpeechBalloonType type, double width,
                         double height) {
  Init(*character.Owner(), type, width, height);
  MoveWithCharacter(character);
}

void SpeechBalloon::Init(View& owner, SpeechBalloonType type, double width, double height) {
  NativeSprite::Init(owner, Size(width, height));
  SetBackColor(Colors::Transparent);
  const bool thought = type == SpeechBalloonType::ThoughtBalloon;
  _balloon = Make<Sprite>(owner, thought ? Embedded::ThoughtBalloon() : Embedded::SpeechBalloon());
  _balloon->SetSize(GetSize());
  _balloon->SetBackColor(type == SpeechBalloonType::SpeechAlert ? Colors::Yellow : Colors::White);
  _balloon->MoveWith(this, 0, 0, 0);
}

Size SpeechBalloon::CalcSize(const FontDef& font, const Ref<TextResource>& caption) {
  const Size text = font.MeasureString(caption);
  // A caption of 100 by 20 gives 200 by 35. Taking the larger side keeps a narrow, tall caption
  // from getting a narrow balloon.
  return {2 * std::max(text.Width, text.Height), 1.75 * text.Height};
}

void SpeechBalloon::MoveWithCharacter(NativeSprite& character) {
  // A character scaled to zero has no inverse, so the balloon keeps a scale of 1.
  const double inverse = character.ScaleX() == 0 ? 1 : 1 / character.ScaleX();
  const bool inLeftHalf = character.AbsoluteX() < Window::DefaultSize().Width / 2;
  SetScale(inverse);
  // Mirroring about the middle keeps the picture over the same area. Only the picture is flipped,
  // so the caption stays readable.
  _balloon->SetScaleCenter({_balloon->Width() / 2, 0});
  _balloon->SetScaleX(inLeftHalf ? -1 : 1);
  // Lengths here are in the character's own units, hence the inverse. For a width of 100, a scale
  // of 0.5 and a balloon 200 wide, x is 70 in the left half and 30 - 400 = -370 in the right.
  const double x = inLeftHalf ? (1 - kTailInset) * character.Width()
                              : kTailInset * character.Width() - inverse * Width();
  MoveWith(&character, x, -inverse * Height(), kBalloonZ);
}

}  // namespace Quendry
