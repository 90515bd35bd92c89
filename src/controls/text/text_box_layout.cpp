/*
 * Lays out the inside of a text box and turns positions into cursor indexes and back.
 * UpdateLayoutRoutine picks the icon, leaves room for it in the clip area, wraps a multi-line
 * text, places the cursor and then scrolls a single line; the order matters, as later steps use
 * the results of earlier ones. Indexes count UTF-16 units of _shown, which match those of _text,
 * and the cursor is placed relative to the text input.
 */
#include "base/unicode.h"
#include "controls/button.h"
#include "controls/text/clip_sprite.h"
#include "controls/text/cursor.h"
#include "controls/text/text_box.h"
#include "engine/text/text_layout.h"
#include "resources/embedded.h"
#include "ui/elements/icon_cell.h"
#include "ui/elements/sprite.h"
#include "ui/text/font_def.h"
#include "ui/text/text.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

constexpr double MultiLineIconSize = 32;

}  // namespace

void TextBox::SetLeftPadding(double padding) {
  _textPadding.Left = padding;
  UpdateLayout();
}

void TextBox::SetIconResource(Ref<SpriteResource> icon) {
  _iconSpriteResource = std::move(icon);
  UpdateLayout();
}

void TextBox::SetClearButtonResource(Ref<SpriteResource> picture) {
  _clearButtonResource = std::move(picture);
  UpdateLayout();
}

void TextBox::SetHasClearButton(bool has) {
  if (has != HasClearButton()) SetClearButtonResource(has ? Embedded::IconClear() : nullptr);
}

Ref<Button> TextBox::ClearButton() const {
  // Gives nothing while the plain icon is shown, as that is a Sprite.
  return IconSprite().As<Button>();
}

void TextBox::OnBoundsChanged() {
  CaptionedControl::OnBoundsChanged();
  UpdateLayout();
}

// Measures what is shown, so a hidden password is measured by its bullets.
double TextBox::ShownWidth(int from, int to) const {
  Engine::TextStyle style;
  _textInput->Font()->ApplyTo(style);
  return Engine::LayOutText(ToUtf8(_shown.substr(from, to - from)), style)->Width();
}

std::vector<int> TextBox::LineStarts() const {
  std::vector<int> starts;
  if (IsMultiLine()) {
    for (const Engine::TextLine& line : _textInput->LineInfo()) starts.push_back(line.start);
  }
  // Callers index the result without a check, so there is at least one line.
  if (starts.empty()) starts.push_back(0);
  return starts;
}

void TextBox::SetCursorPosition(Point position) {
  const std::optional<Engine::Vector2> local =
      _textInput->SceneObject()->SceneToLocal({position.X, position.Y});
  if (!local) return;

  const std::vector<int> starts = LineStarts();
  const int line = GetCursorLine(local->y);
  if (line >= std::ssize(starts)) {
    SetCursorIndex(0);
    return;
  }
  // The index at which the next line starts would show the caret on that line.
  const int end = line + 1 < std::ssize(starts) ? IndexBefore(starts[line + 1]) : Length();
  // With plain letters and lines starting at 0 and 6, a click past the end of the first line gives
  // 5.
  SetCursorIndex(GetCursorIndexForLine(starts[line], end, local->x));
}

int TextBox::GetCursorLine(double y) const {
  int line = 0;
  while (line < _numLines - 1 && Font()->MeasureHeight(line + 1, false) < y) ++line;
  return line;
}

int TextBox::GetCursorIndexForLine(int start, int end, double x) const {
  double left = 0;
  for (int index = start; index < end; index = IndexAfter(index)) {
    const double right = ShownWidth(start, IndexAfter(index));
    // The caret goes to the nearer edge: with characters 10 wide, x = 14 is left of the second
    // one's middle, 15, and gives index 1.
    if (x < (left + right) / 2) return index;
    left = right;
  }
  return end;
}

void TextBox::UpdateCursorRoutine() {
  const std::vector<int> starts = LineStarts();
  const int caret = CursorIndex();
  int line = 0;
  while (line + 1 < std::ssize(starts) && starts[line + 1] <= caret) ++line;
  _cursor->SetHeight(Font()->MeasureHeight(1, true));
  _cursor->Place(ShownWidth(starts[line], caret), Font()->MeasureHeight(line, false));
}

void TextBox::UpdateLayoutRoutine() {
  const bool isEmpty = _text.empty();
  // An empty box shows the plain icon, which ignores the mouse; one with text shows the clear
  // button.
  SetCurrentIcon(isEmpty ? _iconSpriteResource : _clearButtonResource, isEmpty);

  Padding clipPadding = _clipPadding;
  if (_currentIcon) {
    clipPadding.Right += IsMultiLine() ? MultiLineIconSize : Height() - _clipPadding.Left;
  }
  _clipSprite->SetBounds(Rect(GetSize()).PaddedBounds(clipPadding));
  const Rect textArea = Rect(_clipSprite->GetSize()).PaddedBounds(_textPadding);

  if (IsMultiLine()) _textInput->SetMaxWidth(textArea.Width, TextJustify::Left);
  UpdateCursorRoutine();
  if (IsMultiLine()) {
    _textInput->SetLocation(textArea.TopLeft());
  } else {
    ScrollToCursor(textArea);
  }
  RefreshKeyboard();
}

void TextBox::ScrollToCursor(const Rect& textArea) {
  // The cursor may stand past the last character, so it counts towards the width.
  const double contentWidth = std::max(_textInput->Width(), _cursor->Bounds().Right());
  // Starting from the present place, the text moves only as far as needed: in an area from 0 to
  // 100, a cursor whose right edge is at 150 moves x from 0 to -50.
  double x = _textInput->X();
  x = std::max(x, textArea.X - _cursor->X());
  x = std::min(x, textArea.Right() - _cursor->Bounds().Right());
  // No room is left empty on the right while text is hidden on the left.
  x = std::min(std::max(x, textArea.Right() - contentWidth), textArea.X);
  _textInput->Place(x, textArea.Y);
}

void TextBox::SetCurrentIcon(const Ref<SpriteResource>& icon, bool ignoreMouse) {
  // The same picture keeps its element, which is thus not built anew at each layout.
  if (icon == _currentIcon) return;
  _currentIcon = icon;
  IconCell& cell = *GetIconCell();
  cell.PurgeIcon();
  if (!icon) return;

  Ref<NativeSprite> sprite;
  if (icon == _clearButtonResource) {
    sprite = Make<Button>(*Owner(), icon);
    // A press on it then selects the box, whose keyboard stays.
    sprite->SceneObject()->SetSelectable(false);
  } else {
    sprite = Make<Sprite>(*Owner(), icon);
  }
  if (BackColor() == Colors::White) sprite->SetBackColor(Colors::LightGray);

  const double space = Font()->SpaceWidth();
  if (IsMultiLine()) {
    const double inset = MultiLineIconSize + space;
    cell.SetBounds({Width() - inset, Height() - inset, MultiLineIconSize, MultiLineIconSize});
    cell.SetJustify(BoundsJustify::BottomRight);
  } else {
    cell.SetPadding(Padding(space));
    cell.SetJustify(BoundsJustify::MiddleRight);
  }
  cell.SetIcon(sprite, ignoreMouse);
}

}  // namespace Quendry
