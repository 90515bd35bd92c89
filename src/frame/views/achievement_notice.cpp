/*
 * The notice takes its size from the measured text, centres itself in the window, and leaves the
 * motion to two animations that start together: one works on the label, the other on the whole
 * view.
 */
#include "frame/views/achievement_notice.h"

#include "frame/window/window.h"
#include "ui/animations/animations.h"
#include "ui/look_and_feel.h"
#include "ui/text/text.h"

namespace Quendry {
namespace {

constexpr int NoticeZ = 32767;
constexpr int LabelZ = 10;
constexpr double NoticeOpacity = 0.8;
constexpr double Sway = 12;
// Slightly shorter than the float, so the fade ends 0.05 seconds before it.
constexpr TimeSpan FadeTime = TimeSpan::FromSeconds(5.45);
constexpr TimeSpan FloatTime = TimeSpan::FromSeconds(5.5);

}  // namespace

void AchievementtNotice::Init(Window& window, const Ref<TextResource>& achievementLabel) {
  const Ref<FontDef> font = LookAndFeel::Fonts::Achievements();
  const double textWidth = font->MeasureString(achievementLabel).Width;
  // A text 200 wide in a font 20 high gives a view of 240 by 30. The label below relies on this
  // size being set.
  View::Init(window, textWidth + 2 * font->Height(), 1.5 * font->Height());
  SetBackColor(Colors::Transparent);

  _label = Make<Text>(*this, achievementLabel, Width(), TextJustify::Center, font, Colors::White);
  _label->SetBackColor(Colors::Black);
  // Half the spare height goes above the text: 5 for a label 20 high in a view of 30. The label
  // must exist first, as its own height is needed.
  _label->SetPadding(Padding(0, (Height() - _label->Height()) / 2));
  _label->Place(0, 0, LabelZ);

  Place((window.Width() - Width()) / 2, window.Height() / 2, NoticeZ);
  SetMainFunction([this] { FloatAway(); });
}

void AchievementtNotice::FloatAway() {
  SetOpacity(NoticeOpacity);
  Make<SpriteOpacityAnimation>(*_label, FadeTime, 0)->Begin();
  Make<FloatUp>(*this, FloatTime, Sway)->Begin();
}

}  // namespace Quendry
