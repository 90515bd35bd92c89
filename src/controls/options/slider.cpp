/*
 * Wraps an engine slider that holds the value, the range and the whole-number setting, so the
 * accessors pass straight through and need Init to have run. The colours and the enabled flag are
 * kept here instead and reach the widget through UpdateColors. Changes of the value come back
 * through OnValueChanged and go to the owner as a command.
 */
#include "controls/options/slider.h"

#include "controls/options/group_box.h"
#include "engine/scene/node.h"
#include "engine/widgets/slider.h"
#include "resources/embedded.h"
#include "ui/text/text.h"
#include "ui/values/engine_values.h"
#include "ui/views/view.h"

namespace Quendry {

void Slider::Init(View& owner, Ref<FontDef> font, double width, double height) {
  CaptionedControl::Init(owner, CreateImage(), std::move(font));
  // Calls the base version because Slider's own colours the track through _native, which is not
  // created yet.
  CaptionedControl::SetBackColor(Colors::Transparent);
  SetSize({width, height});
  SceneObject()->SetSelectable(true);

  _native = Engine::Slider::AddTo(SceneObject());
  _native->Background().SetTexture(Embedded::GetEmbeddedImage("sliderTrack.png"));
  _native->Fill().SetTexture(Embedded::GetEmbeddedImage("sliderFill.png"));
  _native->Handle().SetTexture(Embedded::GetEmbeddedImage("sliderHandle.png"));
  _native->ValueChanged.Add(this, &Slider::OnValueChanged);
}

void Slider::Init(View& owner, double width) {
  Slider::Init(owner, nullptr, width, DefaultHeight);
}

void Slider::Init(GroupBox& owner, const Ref<TextResource>& caption, double width) {
  // The slider is as high as a line of the box's font, which suits it to the caption beside it.
  Slider::Init(*owner.Owner(), owner.Font(), width, owner.Font()->Height());
  PlaceInGroupBox(owner, caption);
}

// View, font and height all come from the caption, so it must not be null.
void Slider::Init(const Ref<Text>& caption, double width) {
  Slider::Init(*caption->Owner(), caption->Font(), width, caption->Font()->Height());
  PlaceWithCaption(caption);
}

double Slider::Value() const {
  return _native->Value();
}

void Slider::SetValue(double value) {
  _native->SetValue(value);
}

double Slider::MinValue() const {
  return _native->MinValue();
}

// The engine takes both ends at once, so the other end is passed on unchanged. To move a range
// from 0 to 1 up to 5 to 10, set the maximum first; starting with the minimum would ask for 5 to 1
// in between.
void Slider::SetMinValue(double value) {
  _native->SetRange(value, MaxValue());
}

double Slider::MaxValue() const {
  return _native->MaxValue();
}

void Slider::SetMaxValue(double value) {
  _native->SetRange(MinValue(), value);
}

bool Slider::WholeValues() const {
  return _native->WholeNumbers();
}

void Slider::SetWholeValues(bool whole) {
  _native->SetWholeNumbers(whole);
}

void Slider::OnValueChanged(double value) {
  // Without a command nothing is queued; otherwise the new value travels in the subcommand.
  if (_valueChangedCommand) QueueOnOwner(_valueChangedCommand.SubCommand(value));
}

// The colour is stored even while the slider is disabled, and shows once it is enabled again.
void Slider::SetBackColor(Color color) {
  _backColor = color;
  UpdateColors();
}

void Slider::SetColor(Color color) {
  _fillColor = color;
  UpdateColors();
}

void Slider::SetHandleColor(Color color) {
  _handleColor = color;
  UpdateColors();
}

void Slider::SetActive(bool active) {
  CaptionedControl::SetActive(active);
  // Must precede UpdateColors, which picks the colours by this flag.
  _enabled = active;
  UpdateColors();
}

void Slider::UpdateColors() {
  // Disabling replaces only what is shown. The three stored colours stay intact, so enabling needs
  // nothing but another call.
  const auto shown = [this](Color color) { return ToNative(_enabled ? color : DisabledColor); };
  _native->Background().SetColor(shown(_backColor));
  _native->Fill().SetColor(shown(_fillColor));
  _native->Handle().SetColor(shown(_handleColor));
  if (Label()) Label()->SetColor(TextColorFor(_enabled));
}

}  // namespace Quendry
