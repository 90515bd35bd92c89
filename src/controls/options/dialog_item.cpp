/*
 * Builds an on/off option from two marks, a caption and an engine toggle that holds the state.
 * `Init` makes the parts before `Rebuild`, which measures them, sets the size and then has
 * `UpdateChildren` stack the nested items below. A change of the toggle arrives in
 * `OnValueChanged`, which enables or disables the nested items and queues the commands. The toggle
 * is held weakly, and once it is gone the item reads as off.
 */
#include "controls/options/dialog_item.h"

#include <algorithm>
#include <cmath>

#include "base/strings.h"
#include "controls/option_mark.h"
#include "controls/options/check_box.h"
#include "controls/options/radio_button.h"
#include "engine/scene/node.h"
#include "engine/widgets/toggle.h"
#include "frame/scanning/scan_group.h"
#include "resources/embedded.h"
#include "ui/elements/placement_utils.h"
#include "ui/text/text.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

/// Between nested items that have several items of their own.
constexpr double DoubleLineGap = 4;

}  // namespace

double DialogItem::GetHeight(const Ref<FontDef>& font) {
  return font->Height() + ExtraHeight;
}

void DialogItem::Init(View& view, const Ref<SpriteResource>& on, const Ref<SpriteResource>& off,
                      const Ref<TextResource>& caption, Ref<FontDef> font,
                      std::optional<Color> color) {
  DialogItem::Init(view, on, off, caption, NoMaxWidth, std::move(font), color);
}

void DialogItem::Init(View& view, const Ref<SpriteResource>& on, const Ref<SpriteResource>& off,
                      const Ref<TextResource>& caption, double maxWidth, Ref<FontDef> font,
                      std::optional<Color> color) {
  NativeControl::Init(view, CreateImage(), std::move(font));
  SetBackColor(Colors::Transparent);
  SceneObject()->SetSelectable(true);
  _maxWidth = maxWidth;
  _scanGroup = Make<ScanGroup>(Ref(&view), ScanGroupStyle::Individually);
  _toggleGroup = Make<Engine::ToggleGroup>();

  AddMark(on, off);
  _caption = Make<Text>(view, caption, Font(), color);
  _caption->SetIgnoreMouse(true);
  Rebuild();
}

void DialogItem::Init(IDialogItemOwner& owner, const Ref<SpriteResource>& on,
                      const Ref<SpriteResource>& off, const Ref<TextResource>& caption,
                      double maxWidth) {
  DialogItem::Init(*owner.Owner(), on, off, caption, maxWidth, owner.Font(), owner.GetColor());
  _dialogItemOwner = &owner;
  // Comes last, when the item has its size and knows its owner, so that the owner can place it.
  owner.OnItemMade(*this);
}

void DialogItem::AddMark(const Ref<SpriteResource>& on, const Ref<SpriteResource>& off) {
  const double maxHeight = GetHeight(Font()) - ItemPadding.Height();
  _mark = MakeOptionMark(*Owner(), off, maxHeight);
  const Ref<Sprite> onMark = MakeOptionMark(*Owner(), on, maxHeight);
  // Same size and one step higher, so the on mark covers the off mark when the toggle shows it.
  onMark->SetSize(_mark->GetSize());
  onMark->MoveWith(_mark, 0, 0, 1);

  const auto toggle = SceneObject()->Add<Engine::Toggle>(onMark->Native());
  toggle->ValueChanged.Add(this, &DialogItem::OnValueChanged);
  _toggle = toggle;
}

void DialogItem::Rebuild() {
  if (Destroyed()) return;
  // A mark 20 wide and a space of 5.7 put the caption at 25, and a maximum width of 200 leaves it
  // 175. `NoMaxWidth` fails the test below, so no limit is set.
  const double captionX = _mark->Width() + std::trunc(Font()->SpaceWidth());
  if (_maxWidth > captionX) _caption->SetMaxWidth(_maxWidth - captionX, TextJustify::Left);

  const double firstLine = GetHeight(Font());
  const bool wraps = _caption->LineInfo().size() > 1;
  // With a font height of 20 a single line gives 30, and a wrapped caption 40 high gives 50.
  SetSize({_maxWidth > 0 ? _maxWidth : captionX + _caption->Width(),
           wraps ? _caption->Height() + ExtraHeight : firstLine});
  // Centred on the first line only, so the mark stays at the top of a wrapped caption.
  _mark->MoveWith(this, 0, RectUtils::Centered(_mark->Height(), firstLine), 0);
  _caption->MoveWith(this, captionX, RectUtils::Centered(_caption->Height(), Height()), 0);

  UpdateChildren();
  SetHighlightInfo(Embedded::HighlightRect());
}

bool DialogItem::Selected() const {
  const auto toggle = GetToggle();
  return toggle && toggle->IsOn();
}

void DialogItem::SetSelected(bool selected) {
  if (const auto toggle = GetToggle()) toggle->SetIsOn(selected);
}

void DialogItem::OnValueChanged(bool selected) {
  // Before the early return, because a radio button that goes off without a report must still
  // disable its nested items.
  for (const Ref<DialogItem>& child : Children()) child->SetActive(selected);
  if (!selected && !ReportsGoingOff()) return;
  if (const auto owner = _dialogItemOwner.Lock()) QueueOnOwner(owner->ChildSelectedCommand());
  QueueOnOwner(_selectionCommand);
}

Ref<TextResource> DialogItem::GetText() const {
  return _caption->Value();
}

void DialogItem::SetText(const Ref<TextResource>& text) {
  const std::string before = _caption->ToString();
  _caption->SetValue(text ? Make<TextResource>(Trim(text->Text())) : TextResource::Empty());
  // Compares what is shown, so a text that differs only in outer spaces costs no new layout.
  if (_caption->ToString() != before) Rebuild();
}

Color DialogItem::GetColor() const {
  return _caption->GetColor();
}

void DialogItem::SetColor(Color color) {
  _caption->SetColor(color);
}

void DialogItem::SetActive(bool active) {
  NativeControl::SetActive(active);
  SetOpacity(active ? 1 : InactiveOpacity);
}

Rect DialogItem::ActualBounds() const {
  Rect bounds = NativeControl::ActualBounds();
  for (const Ref<DialogItem>& child : _children) bounds.Union(child->ActualBounds());
  return bounds;
}

Ref<CheckBox> DialogItem::AddCheckBox(const Ref<TextResource>& text) {
  auto box = Make<CheckBox>(*this, text, NestedMaxWidth());
  AddItem(box);
  return box;
}

Ref<RadioButton> DialogItem::AddRadioButton(const Ref<TextResource>& text) {
  auto radio = Make<RadioButton>(*this, text, NestedMaxWidth());
  // Tested before `AddItem` puts the new button among the children, so the first one starts on.
  if (GetRadios().empty()) radio->SetSelected(true);
  AddItem(radio);
  return radio;
}

double DialogItem::NestedMaxWidth() const {
  // At a font height of 20, a width of 200 leaves 180 for nested items and 160 one level deeper.
  // `NoMaxWidth` is passed on unreduced.
  return _maxWidth > 0 ? _maxWidth - TabWidth() : NoMaxWidth;
}

void DialogItem::AddItem(const Ref<DialogItem>& item) {
  if (!item) return;
  _children.push_back(item);
  _scanGroup->Add(item);
  UpdateChildren();
}

void DialogItem::UpdateChildren() {
  const double gap = ItemsHaveDoubleLines() ? DoubleLineGap : 0;
  // From a height of 30, two nested rows of 30 land at 30 and 60, or at 30 and 64 with the
  // double-line gap.
  double y = Height();
  for (const Ref<DialogItem>& child : Children()) {
    child->MoveWith(this, TabWidth(), y, 1);
    child->SetActive(Selected());
    y += child->Height() + gap;
  }
}

bool DialogItem::ItemsHaveDoubleLines() const {
  return std::ranges::any_of(_children, [](const auto& child) { return child->GroupSize() > 1; });
}

void DialogItem::SetChildSelectedCommand(CommandInfo command) {
  _childSelectedCommand = std::move(command);
}

double DialogItem::TabWidth() const {
  return Font()->Height();
}

void DialogItem::SetScanSpeakSounds(std::vector<Ref<SoundResource>> sounds) {
  _scanSpeakSounds = std::move(sounds);
}

void DialogItem::Purge() {
  // The list is taken out of the member first, so changes to `_children` during a nested purge
  // cannot disturb the loop.
  for (const Ref<DialogItem>& child : std::exchange(_children, {})) child->Purge();
  NativeControl::Purge();
}

void DialogItem::OnDestroy() {
  _children.clear();
  _scanGroup->Clear();
  NativeControl::OnDestroy();
}

}  // namespace Quendry
