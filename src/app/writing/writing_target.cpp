/*
 * Builds one checklist row: a box whose caption and back colour show whether it is current, with a
 * frame and a check mark laid over it. Both belong to the row's owner but are tied to the row, so
 * they follow when it is placed.
 */
#include "app/writing/writing_target.h"

#include "app/shell/assets/vesk_resources.h"
#include "resources/embedded.h"
#include "ui/elements/caption.h"
#include "ui/elements/sprite.h"
#include "ui/text/text.h"

namespace Vesk {
namespace {

/// In a wider row the check mark stands nearer to the centred caption.
constexpr double NarrowWidth = 400;
constexpr double WideCheckmarkX = 200;
constexpr double CheckmarkY = 4;
constexpr int CheckmarkZ = 20;

}  // namespace

void WritingTarget::Init(View& owner, const Rect& bounds, int z, const Ref<TextResource>& caption,
                         bool current) {
  NativeSprite::Init(owner, bounds.GetSize());

  const auto frame = Make<Sprite>(owner, Embedded::Border1Px());
  frame->SetSize(GetSize());
  // The frame covers the row and would otherwise take its mouse input.
  frame->SetIgnoreMouse(true);
  frame->SetBackColor(Colors::White);
  frame->MoveWith(this, 0, 0, 0);

  SetCaption(Make<Caption>(caption, VeskResources::Fonts::Book2()));
  // Follows `SetCaption`, because it also colours the caption text.
  SetCurrent(current);

  _checkmark = Make<Sprite>(owner, VeskResources::Graphics::Checkmark());
  _checkmark->SetVisible(false);
  // A row 400 wide has its mark at the left edge, one of 401 has it 200 further in.
  _checkmark->MoveWith(this, Width() > NarrowWidth ? WideCheckmarkX : 0, CheckmarkY, CheckmarkZ);
  Place(bounds.X, bounds.Y, z);
}

void WritingTarget::SetCurrent(bool current) {
  _current = current;
  SetBackColor(current ? Colors::Cyan : Colors::LightGray);
  CaptionText()->SetColor(current ? Colors::Black : Colors::Gray);
}

}  // namespace Vesk
