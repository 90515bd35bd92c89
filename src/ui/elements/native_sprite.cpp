/*
 * Adds to a plain element what a sprite on a view carries: an icon, a caption, a tooltip and other
 * sprites that move with it. `Init` has to come first, as it makes the icon cell that later calls
 * use unchecked and enters the sprite in its view. Attaching a sprite to another makes it take its
 * view from that parent, and presses and releases travel up the same chain. Icons built from a
 * resource or canvas, and captions, need an owner; without one, none is made.
 */
#include "ui/elements/native_sprite.h"

#include <utility>

#include "base/numbers.h"
#include "engine/scene/node.h"
#include "resources/sprite_resource.h"
#include "ui/canvas/canvas_sprite.h"
#include "ui/elements/caption.h"
#include "ui/elements/icon_cell.h"
#include "ui/elements/placement_utils.h"
#include "ui/elements/sprite.h"
#include "ui/kestro/pointer_handler.h"
#include "ui/text/font_def.h"
#include "ui/text/text.h"
#include "ui/views/view.h"
#include "ui/widgets/tooltip.h"

namespace Quendry {
namespace {

/// The caption's font, made smaller where one line of its text would be too wide.
Ref<FontDef> FittingFont(const Caption& caption) {
  const Ref<FontDef>& font = caption.Font();
  // Width is taken to grow with the font size: a text 200 wide at size 20 with a limit of 150 gets
  // size 15. The division is sound because the caller passes only limits above zero, and the width
  // here exceeds the limit.
  const double width = font->MeasureString(caption.GetText()).Width;
  if (width <= caption.MaxWidth()) return font;
  return Make<FontDef>(font, ToInt(caption.MaxWidth() * font->GetSize() / width));
}

Ref<Text> MakeCaptionText(View& owner, const Caption& caption) {
  // A limit of zero or less means none. With a limit, the text either keeps its font and is given
  // the width, or has its font reduced and is given no width.
  const bool limited = caption.MaxWidth() > 0;
  if (limited && !caption.ScaleToFit()) {
    return Make<Text>(owner, caption.GetText(), caption.MaxWidth(), TextJustify::Center,
                      caption.Font(), caption.GetColor());
  }
  return Make<Text>(owner, caption.GetText(), limited ? FittingFont(caption) : caption.Font(),
                    caption.GetColor());
}

// A caption with a size of its own is centred in its bounds. Otherwise an offset is the text's
// top-left corner, and without one the text is centred on the sprite: 40 by 10 on 100 by 50 lands
// at (30, 20).
Point CaptionLocation(const Caption& caption, Size text, Size sprite) {
  if (!caption.GetSize().IsEmpty()) return RectUtils::Centered(text, caption.Bounds()).Location();
  const Point offset = caption.Offset();
  const bool hasOffset = ToInt(offset.X) != 0 || ToInt(offset.Y) != 0;
  return hasOffset ? offset : RectUtils::Centered(text, Rect(offset, sprite)).Location();
}

}  // namespace

void NativeSprite::Init(View& owner, Ref<Engine::Graphic> native) {
  NativeElement::Init(std::move(native));
  _owner = &owner;
  _iconCell = Make<IconCell>(*this);
  // Comes after the icon cell is made, so the view never holds a sprite without one.
  owner.Add(this);
  SceneObject()->Add<PointerHandler>(*this);
}

void NativeSprite::Init(View& owner, Size size) {
  Init(owner, CreateImage());
  SetSize(size);
}

// The parent decides before `_owner` does, so a sprite attached to one of another view belongs to
// that view. `_owner` counts only while there is no parent.
Ref<View> NativeSprite::Owner() const {
  const auto parent = Parent();
  if (!parent) return _owner.Lock();
  const auto view = parent.As<View>();
  return view ? view : parent->Owner();
}

void NativeSprite::Purge() {
  if (const auto owner = Owner()) owner->Remove(this);
  PurgeCaptionText();
  _iconCell->PurgeIcon();
  NativeElement::Purge();
}

// Repeats the releases of `Purge`, which is not called when the sprite goes with an ancestor.
// After a `Purge` the caption's handle is already empty.
void NativeSprite::OnDestroy() {
  PurgeTooltip();
  PurgeCaptionText();
  _iconCell->PurgeIcon();
  _moveHandler.Reset();
  _tag = {};
  NativeElement::OnDestroy();
}

void NativeSprite::OnBoundsChanged() {
  NativeElement::OnBoundsChanged();
  _iconCell->UpdateIcon();
}

void NativeSprite::SetVisible(bool visible) {
  NativeElement::SetVisible(visible);
  // A hidden sprite takes no hits, so the tooltip is removed here and does not wait for the mouse
  // to leave.
  if (!visible) SetRollover(false);
}

void NativeSprite::OnMouseDown(Point mouse, int clicks) {
  NativeElement::OnMouseDown(mouse, clicks);
  // The carrier does the same in turn, so a press climbs until a parent is not a sprite. The point
  // is passed on unchanged because sprites get window coordinates. Entering and leaving are not
  // passed on.
  if (const auto carrier = MovingWith()) carrier->OnMouseDown(mouse, clicks);
}

void NativeSprite::OnMouseUp(Point mouse) {
  NativeElement::OnMouseUp(mouse);
  if (const auto carrier = MovingWith()) carrier->OnMouseUp(mouse);
}

void NativeSprite::OnMouseEnter(Point mouse) {
  NativeElement::OnMouseEnter(mouse);
  SetRollover(true);
}

void NativeSprite::OnMouseExit(Point mouse) {
  NativeElement::OnMouseExit(mouse);
  SetRollover(false);
}

Ref<NativeSprite> NativeSprite::MovingWith() const {
  return Parent().As<NativeSprite>();
}

// Attaches first, because the location and z are then counted in the new parent.
void NativeSprite::MoveWith(const Ref<NativeSprite>& parent, double x, double y, int z) {
  AttachTo(parent);
  Place(x, y, z);
}

void NativeSprite::MoveWith(const Ref<NativeSprite>& parent, const Rect& bounds, int z,
                            BoundsFit fit, BoundsJustify justify) {
  AttachTo(parent);
  PlaceWithBounds(bounds, z, fit, justify);
}

// Needs a parent, whose size it reads. The other two forms also take an empty one.
void NativeSprite::MoveWith(const Ref<NativeSprite>& parent, int z, BoundsFit fit,
                            BoundsJustify justify) {
  MoveWith(parent, Rect(parent->GetSize()), z, fit, justify);
}

void NativeSprite::AttachTo(const Ref<NativeSprite>& parent) {
  if (parent) {
    SetParent(parent);
  } else {
    // Without a parent it returns to the view given to `Init`, not to that of its last parent.
    SetParent(_owner.Lock());
  }
}

void NativeSprite::SetClippedByView(bool clipped) {
  _clippedByView = clipped;
  if (const auto owner = Owner()) owner->SetClipping(Native(), clipped);
}

void NativeSprite::SetResource(const Ref<SpriteResource>& spriteResource) {
  if (!spriteResource || IsGone()) return;
  spriteResource->LoadNative(Native());
  // `GetSize` asks the virtual `Width` and `Height`, while `SetSize` writes the node's preferred
  // size, so what an override answers for the new picture is stored.
  SetSize(GetSize());
}

// The two forms below end here. They pass an empty sprite when there is no icon or no owner.
void NativeSprite::SetIcon(const Ref<NativeSprite>& icon, const Rect& bounds, double opacity) {
  _iconCell->SetBounds(bounds);
  _iconCell->SetOpacity(opacity);
  _iconCell->SetIcon(icon, /*ignoreMouse=*/true);
}

void NativeSprite::SetIcon(const Ref<SpriteResource>& icon, const Rect& bounds, double opacity) {
  const auto owner = Owner();
  Ref<NativeSprite> sprite;
  if (icon && owner) sprite = Make<Sprite>(*owner, icon);
  SetIcon(sprite, bounds, opacity);
}

void NativeSprite::SetIcon(const Ref<Canvas>& icon, const Rect& bounds, double opacity) {
  const auto owner = Owner();
  Ref<NativeSprite> sprite;
  if (icon && owner) sprite = Make<CanvasSprite>(*owner, icon);
  SetIcon(sprite, bounds, opacity);
}

Ref<NativeSprite> NativeSprite::IconSprite() const {
  return _iconCell->Icon();
}

// Removes the old text first, so an empty caption simply clears it. The caption is remembered even
// when no text can be made.
void NativeSprite::SetCaption(const Ref<Caption>& caption) {
  PurgeCaptionText();
  _captionInfo = caption;
  const auto owner = Owner();
  if (!caption || !owner) return;

  _captionText = MakeCaptionText(*owner, *caption);
  _captionText->SetBackColor(caption->Background());
  // Otherwise the text could take the mouse from the sprite beneath it.
  _captionText->SetIgnoreMouse(true);
  if (caption->HasShadow()) _captionText->SetShadow(true);
  const Point location = CaptionLocation(*caption, _captionText->GetSize(), GetSize());
  _captionText->MoveWith(this, location.X, location.Y, CaptionZ);
}

void NativeSprite::PurgeCaptionText() {
  // Empties the member before purging, so a repeated call finds nothing to do.
  if (const auto text = std::exchange(_captionText, {})) text->Purge();
}

// Numbers are given on first request, not on creation, and start at 1; 0 marks a sprite that has
// none yet.
std::int64_t NativeSprite::UniqueId() const {
  static std::int64_t lastId = 0;
  if (_uniqueId == 0) _uniqueId = ++lastId;
  return _uniqueId;
}

// Keeps a tooltip that is already there, so entering twice makes no second one. Any condition that
// fails removes it.
void NativeSprite::SetRollover(bool rollover) {
  _rollover = rollover && !IgnoreMouse();
  if (!_rollover || !RolloverHelp() || !GetWindow()) {
    PurgeTooltip();
  } else if (!_toolTip) {
    _toolTip = Make<Tooltip>(*this);
  }
}

void NativeSprite::PurgeTooltip() {
  if (const auto tooltip = std::exchange(_toolTip, {})) tooltip->Purge();
}

void NativeSprite::SetHighlightShape(HighlightShape shape) {
  SetHighlightInfo(SpriteResource::GetHighlightResource(shape));
}

void NativeSprite::QueueOnOwner(const CommandInfo& command) const {
  // Without an owner the command is dropped.
  if (const auto owner = Owner()) owner->QueueCommand(command);
}

}  // namespace Quendry
