/*
 * Stacks children line by line under a caption and draws a frame that is open where the caption
 * sits. Init derives the margin and the first line from the caption's height. Each placement puts
 * its child at _autoY, and EndLine then moves that position down and enlarges the box along its
 * automatic axes. Option items arrive through OnItemMade, while other content is placed by a
 * direct call. When the bounds change, the outline is drawn anew.
 */
#include "controls/options/group_box.h"

#include "controls/options/check_box.h"
#include "controls/options/radio_button.h"
#include "engine/widgets/toggle.h"
#include "ui/canvas/canvas.h"
#include "ui/elements/placement_utils.h"
#include "ui/text/text.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

constexpr int ContentZ = 1;

}  // namespace

void GroupBox::Init(View& owner, const Ref<TextResource>& caption, Ref<FontDef> font, Color color,
                    double width, double height) {
  // The canvas takes the box's size when the frame is drawn.
  CanvasSprite::Init(owner, Size(1));
  // The base version is called because GroupBox's own also recolours _header, which does not exist
  // yet. Colour and font must both be set before MakeText, which reads them.
  CanvasSprite::SetColor(color);
  _font = font ? std::move(font) : owner.DefaultFont();
  _toggleGroup = Make<Engine::ToggleGroup>();

  _header = MakeText(caption);
  _header->SetPadding(HeaderPadding);
  _header->MoveWith(this, HeaderSpacing, 0, ContentZ);
  // The top line runs through the middle of the caption. A caption 24 high gives a _borderY of 12,
  // a first line at 24 and a least height of 36.
  _borderY = _header->Height() / 2;
  _autoY = _header->Height();

  const Size least(_header->Bounds().Right() + HeaderSpacing, _header->Height() + _borderY);
  // A size equal to the least one counts as fixed; only a smaller one makes the axis grow.
  _autoWidth = width < least.Width;
  _autoHeight = height < least.Height;
  SetSize({std::max(width, least.Width), std::max(height, least.Height)});
}

void GroupBox::Init(View& owner, const Ref<TextResource>& caption, double width, double height) {
  GroupBox::Init(owner, caption, owner.DefaultFont(), owner.DefaultFontColor(), width, height);
}

void GroupBox::Init(GroupBox& owner, const Ref<TextResource>& caption, double width,
                    double height) {
  GroupBox::Init(*owner.Owner(), caption, owner.Font(), owner.GetColor(), width, height);
  // A nested box is no DialogItem and so does not come through OnItemMade. Its height is read once
  // here, so if it grows later, the lines below it in the outer box do not move.
  owner.AutoPlace(this);
}

Ref<CheckBox> GroupBox::AddCheckBox(const Ref<TextResource>& text) {
  return Make<CheckBox>(*this, text);
}

Ref<RadioButton> GroupBox::AddRadioButton(const Ref<TextResource>& text) {
  // Asked before the new button is made, which could otherwise count itself.
  const bool isFirst = GetRadios().empty();
  auto radio = Make<RadioButton>(*this, text);
  radio->SetSelected(isFirst);
  return radio;
}

Ref<Text> GroupBox::AddText(const Ref<TextResource>& text) {
  Ref<Text> element = MakeText(text);
  AutoPlace(element);
  return element;
}

void GroupBox::OnItemMade(DialogItem& item) {
  AutoPlace(&item);
}

Ref<Text> GroupBox::MakeText(const Ref<TextResource>& text) const {
  return Make<Text>(*Owner(), text, _font, GetColor());
}

// With _autoY at 24, a child 20 high and a childSpacing of 2, the child lands at 26 and the line
// takes 24, so the next one starts at 48 plus _spacing.
void GroupBox::AutoPlace(const Ref<NativeSprite>& child, double childSpacing) {
  child->MoveWith(this, _borderY, _autoY + childSpacing, ContentZ);
  EndLine(child->Bounds().Right(), child->Height() + 2 * childSpacing);
}

Ref<Text> GroupBox::AutoPlaceWithCaption(const Ref<NativeSprite>& child,
                                         const Ref<TextResource>& caption, double captionSpacing,
                                         double childSpacing) {
  Ref<Text> label = MakeText(caption);
  const double top = _autoY + childSpacing;
  const double line = std::max(label->Height(), child->Height());
  // The label is moved first, because the child's position is taken from the label's right edge.
  label->MoveWith(this, _borderY, RectUtils::Centered(label->Height(), top, line), ContentZ);
  child->MoveWith(this, label->Bounds().Right() + captionSpacing,
                  RectUtils::Centered(child->Height(), top, line), ContentZ);
  EndLine(child->Bounds().Right(), line + 2 * childSpacing);
  return label;
}

// Width only ever grows, to the widest line plus the margin. Height follows _autoY and so includes
// the _spacing after the last line.
void GroupBox::EndLine(double right, double advance) {
  _autoY += advance + _spacing;
  if (_autoWidth) SetWidth(std::max(Width(), right + _borderY));
  if (_autoHeight) SetHeight(_autoY + _borderY);
}

// The state is kept in the ignore-mouse flag, which Active() reads back. The items' own active
// states are left alone.
void GroupBox::SetActive(bool active) {
  SetIgnoreMouse(!active);
  SetOpacity(active ? 1 : DialogItem::InactiveOpacity);
}

void GroupBox::SetColor(Color color) {
  CanvasSprite::SetColor(color);
  _header->SetColor(color);
  // The border colour is drawn into the canvas, so the frame has to be redrawn although the size
  // is the same. Texts made earlier by AddText keep their colour.
  BoundsChanged();
}

std::vector<Ref<DialogItem>> GroupBox::Children() const {
  std::vector<Ref<DialogItem>> items;
  for (const Ref<NativeElement>& child : ChildElements()) {
    if (child.Is<DialogItem>()) items.push_back(child.As<DialogItem>());
  }
  return items;
}

void GroupBox::SetChildSelectedCommand(CommandInfo command) {
  _childSelectedCommand = std::move(command);
}

void GroupBox::OnBoundsChanged() {
  CanvasSprite::OnBoundsChanged();
  DrawFrame();
}

// Runs from the caption's left edge down the left side, along the bottom and back up to the
// caption's right edge, cutting each corner by one unit. A box of 100 by 60 has its last lines at
// 99 and 59, inside the canvas.
void GroupBox::DrawFrame() {
  const double top = _borderY;
  const double right = Width() - 1;
  const double bottom = Height() - 1;
  const Point outline[] = {
      {_header->X(), top}, {1, top},
      {0, top + 1},        {0, bottom - 1},
      {1, bottom},         {right - 1, bottom},
      {right, bottom - 1}, {right, top + 1},
      {right - 1, top},    {_header->Bounds().Right(), top},
  };
  Clear(Width(), Height());
  GetCanvas()->AddPolygon(outline, BorderColor(), 1, /*closed=*/false);
}

}  // namespace Quendry
