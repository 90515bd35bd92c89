/*
 * Shows a value as a filled bar with a text that changes colour exactly where the filling ends.
 * Two copies of the text lie on the same spot, and the upper one is cut off by a clip as wide as
 * the filling. SetValue limits the value, repaints the bar, resizes the clip and lets UpdateText
 * rewrite both copies.
 */
#include "ui/widgets/progress_bar.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/numbers.h"
#include "engine/scene/node.h"
#include "ui/look_and_feel.h"
#include "ui/text/text.h"

namespace Quendry {

void ProgressBar::Init(View& view, double width, double height) {
  CanvasSprite::Init(view, width, height);
  // The font must come before the layers, which are made with it.
  SetFont(LookAndFeel::Fonts::ProgressBar());
  AddTextLayer(*this, Colors::Black);

  _filledPart = Make<NativeSprite>(view, GetSize());
  _filledPart->SetBackColor(Colors::Transparent);
  _filledPart->SceneObject()->SetClipsChildren(true);
  _filledPart->MoveWith(this, 0, 0, 2);
  AddTextLayer(*_filledPart, Colors::White);
  SetValue(0);
}

void ProgressBar::AddTextLayer(NativeSprite& parent, Color color) {
  _layers.push_back(Make<Text>(*Owner(), TextResource::Empty(), _font, color));
  _layers.back()->MoveWith(&parent, 0, 0, 1);
}

void ProgressBar::SetValue(int value) {
  // The lower limit is applied last, so it wins if the limits cross.
  _value = std::max(std::min(value, _max), _min);
  // The share is counted from zero, not from the lower limit: 20 of 50 on a width of 200 fills 80.
  // An upper limit below 1 gives an empty bar and spares the division by zero.
  const double filled = _max >= 1 ? Width() * _value / _max : 0;
  GetCanvas()->Clear(_background);
  GetCanvas()->AddRectangle({filled, Height()}, Colors::Transparent, _bar);
  // A negative value, possible with a negative lower limit, would otherwise give the clip a
  // negative width.
  _filledPart->SetWidth(std::max(filled, 0.0));
  UpdateText();
}

void ProgressBar::SetFont(const Ref<FontDef>& font) {
  _font = Make<FontDef>(font, ToInt(Height() / 2));
  for (const Ref<Text>& layer : _layers) layer->SetFont(_font);
}

void ProgressBar::SetTextAlignment(Alignment alignment) {
  _alignment = alignment;
  UpdateText();
}

void ProgressBar::ShowText(bool show) {
  for (const Ref<Text>& layer : _layers) layer->SetVisible(show);
}

void ProgressBar::UpdateText() {
  if (Destroyed()) return;
  const auto text =
      Make<TextResource>(fmt::format("{} {} {}", _value, _divider ? _divider->Text() : "/", _max));
  const double margin = (Height() - _font->Height()) / 2;

  for (const Ref<Text>& layer : _layers) {
    layer->SetValue(text);
    // Measured after the new text is set, as its width decides the place. On a width of 200, a
    // text 60 wide with a margin of 10 starts at 130 when aligned right.
    const double room = Width() - layer->Width();
    double x = margin;
    if (_alignment == Alignment::Center) x = room / 2;
    if (_alignment == Alignment::Right) x = room - margin;
    layer->Place(x, margin);
  }
}

}  // namespace Quendry
