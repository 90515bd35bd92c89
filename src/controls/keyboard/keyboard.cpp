#include "controls/keyboard/keyboard.h"

#include "controls/keyboard/keyboard_layout.h"
#include "controls/keyboard/prediction_row.h"
#include "controls/text/text_box.h"
#include "frame/window/window.h"
#include "ui/animations/animations.h"
#include "ui/elements/placement_utils.h"
#include "ui/elements/sprite.h"
#include "ui/text/font_def.h"

namespace Quendry {
namespace {

constexpr Color BackgroundColor{187, 86, 95, 109};
constexpr int WideFontSize = 36;
constexpr int CondensedFontSize = 28;
constexpr int EmojiFontSize = 44;
/// The room for a copy of the box, in lines of the wide font.
constexpr double MirrorLines = 1.5;
constexpr TimeSpan ShowDuration = TimeSpan::FromMilliseconds(500);
constexpr TimeSpan HideDuration = TimeSpan::FromMilliseconds(250);

bool NeedsMirror(const TextBox& textBox) {
  const double top = Window::DefaultSize().Height - Keyboard::GetHeight(textBox.GetTextBoxType());
  return !textBox.KeyboardDontMirror && top < textBox.ActualBounds().Bottom();
}

}  // namespace

void Keyboard::Init(TextBox& textBox) {
  _textBox = &textBox;
  View::Init(*Window::MainWindow(), CalcBounds(textBox));
  SetBackColor(BackgroundColor);
  SetZ(Sprite::TopMost);

  const bool condensed = KeyboardLayout::IsCondensed();
  _font = Make<FontDef>(textBox.Font(), condensed ? CondensedFontSize : WideFontSize);
  _specialFont = condensed ? FontDef::ItcStone28B() : FontDef::ItcStone36B();
  _emojiFont = Make<FontDef>(textBox.Font(), EmojiFontSize);
  _caps = textBox.AutoCaps();

  if (textBox.KeyboardWordPrediction()) {
    _prediction = Make<PredictionRow>(*this, textBox.Font(), KeyboardLayout::Blue());
    _prediction->Chosen.Add(this, &Keyboard::OnClickPrediction);
  }
  if (NeedsMirror(textBox)) AddMirror(textBox);
  KeyboardLayout(*this, textBox).AddKeys();
  _showing = Slide(ShownLocation(), ShowDuration);
  Refresh();
}

double Keyboard::GetWidth(TextBoxType type) {
  return type == TextBoxType::Numeric ? 375 : 1024;
}

double Keyboard::GetHeight(TextBoxType type) {
  return type == TextBoxType::Alpha || type == TextBoxType::Numeric ? 325 : 375;
}

Rect Keyboard::CalcBounds(const TextBox& textBox) {
  const TextBoxType type = textBox.GetTextBoxType();
  const double width = std::min(GetWidth(type), Window::MainWindow()->VisibleBounds().Width);
  double height = GetHeight(type);
  if (NeedsMirror(textBox)) {
    const double lineHeight = Make<FontDef>(textBox.Font(), WideFontSize)->Height();
    height += std::max(MirrorLines * lineHeight, textBox.Height());
  }
  const Size screen = Window::DefaultSize();
  return {RectUtils::Centered(width, screen.Width), screen.Height, width, height};
}

Ref<TextBox> Keyboard::GetTextBox() const {
  return _textBox.Live();
}

void Keyboard::AddMirror(const TextBox& textBox) {
  _mirror = Make<TextBox>(*this, textBox.Font(), std::min(textBox.Width(), Width()),
                          textBox.NumLines(), textBox.GetTextBoxType());
  _mirror->SetMaxLength(-1);
  _mirror->SetHasClearButton(false);
  _mirror->SetDisabledOpacity(1);
  _mirror->SetActive(false);
  _mirror->SetActiveCursor(true);
}

Point Keyboard::ShownLocation() const {
  return {X(), Window::DefaultSize().Height - Height() * ScaleY()};
}

Ref<PositionAnimation> Keyboard::Slide(Point to, TimeSpan duration) {
  auto slide = Make<PositionAnimation>(*this, duration, to, Location());
  slide->Begin();
  return slide;
}

void Keyboard::Hide() {
  if (_hiding || Destroyed()) return;
  _showing->Stop();
  _hiding = Slide({X(), Window::DefaultSize().Height}, HideDuration);
  _hiding->Completed.Add(this, &Keyboard::OnHidden);
}

void Keyboard::CancelHide() {
  if (!_hiding) return;
  std::exchange(_hiding, nullptr)->Stop();
  SetLocation(ShownLocation());
}

void Keyboard::OnHidden() {
  if (const Ref<TextBox> textBox = GetTextBox()) textBox->OnKeyboardHidden(*this);
  Purge();
}

void Keyboard::OnPressElsewhere(Point mouse) {
  const Ref<TextBox> textBox = GetTextBox();
  if (!textBox || !textBox->ActualBounds().Contains(mouse)) Hide();
}

void Keyboard::OnMouseDown(Point mouse, int clicks) {
  CancelHide();
  _lastKeyboardPress = Window::Now();
  View::OnMouseDown(mouse, clicks);
}

void Keyboard::Update() {
  const Ref<TextBox> textBox = GetTextBox();
  if (!textBox || !textBox->KeyboardCheckFocus()) Hide();
  View::Update();
}

}  // namespace Quendry
