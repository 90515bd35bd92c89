/*
 * Builds a chapter button from a story part: a frame, an icon, a caption and a background that
 * follows the button's state. The state setters call the base class first and then repaint from
 * what it reports. For spoken scanning it plays only the caption's range of the part's recording.
 */
#include "app/shell/screens/toc_button.h"

#include "app/shell/assets/vesk_resources.h"
#include "app/shell/content/story_part.h"
#include "app/shell/screens/frames_sound.h"
#include "resources/embedded.h"
#include "talkingbook/document/paragraph.h"
#include "ui/elements/sprite.h"
#include "ui/views/view.h"

namespace Vesk {
namespace {

constexpr Size ButtonSize{370, 53};
constexpr Rect CaptionBounds{60, 0, 280, 53};
constexpr Color UpColor{253, 246, 221};
constexpr Color DownColor{4, 61, 93};
constexpr Color RolloverColor{8, 122, 186};
constexpr int IconZ = 10;
constexpr int FrameZ = 100;

}  // namespace

void TocButton::Init(View& owner, Ref<StoryPart> part, Color textColor) {
  Button::Init(owner, ButtonSize);
  // Must be set before the pictures and the caption are added, which read it.
  _part = std::move(part);
  SetBackColor(UpColor);
  SetHighlightShape(HighlightShape::Rect);
  AddPictures(owner);
  AddCaption(textColor);
}

void TocButton::AddPictures(View& owner) {
  const auto frame = Make<Sprite>(owner, Embedded::Border1Px());
  frame->SetSize(ButtonSize);
  // The pictures ignore the mouse, so that they do not take it from the button they move with.
  frame->SetIgnoreMouse(true);
  frame->SetBackColor(UpColor);
  frame->MoveWith(this, 0, 0, FrameZ);

  const auto icon = Make<Sprite>(owner, _part->Icon());
  icon->SetIgnoreMouse(true);
  icon->MoveWith(this, 0, 0, IconZ);
}

void TocButton::AddCaption(Color textColor) {
  const Ref<Paragraph>& name = _part->PartSubCaption();
  // A part without a sub-caption shows its title, but has nothing to speak in
  // `StartAuditorySound`.
  const auto caption = Make<ButtonCaption>(
      Make<TextResource>(name ? name->ToString() : _part->Title()), VeskResources::Fonts::BookToc(),
      ButtonColors(textColor, Colors::White, Colors::White, Color::AccentColor(textColor)),
      CaptionShadow::False);
  caption->SetBounds(CaptionBounds);
  SetButtonCaption(caption);
}

void TocButton::SetRollover(bool rollover) {
  Button::SetRollover(rollover);
  UpdateBackground();
}

void TocButton::SetState(PushState state) {
  Button::SetState(state);
  UpdateBackground();
}

void TocButton::UpdateBackground() {
  // Pressed wins over rollover, and an inactive button keeps the up colour in either state.
  if (Active() && State() == PushState::Down) {
    SetBackColor(DownColor);
  } else {
    SetBackColor(Active() && Rollover() ? RolloverColor : UpColor);
  }
}

void TocButton::OnScanStateChanged(bool highlighted) {
  SetZ(highlighted ? TocZ + 1 : TocZ);
  Button::OnScanStateChanged(highlighted);
}

Ref<Sound> TocButton::StartAuditorySound() {
  if (!_part->Audio() || !_part->PartSubCaption()) return nullptr;
  // Made at the first request and kept, so later scans replay the same sound.
  if (!_scanSound) {
    _scanSound =
        Make<FramesSound>(*Owner(), _part->Audio(), _part->PartSubCaption()->TimeCodeAll());
  }
  _scanSound->Play();
  return _scanSound;
}

}  // namespace Vesk
