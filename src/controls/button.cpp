/*
 * Sets a button up and carries a press through to its command. `OnMouseDown` notes the time, then
 * either `OnMouseUp` or, after a long hold, `Update` takes that note and calls `Click`, so one
 * press acts once. An ordinary click shows Down, and a later `Update` raises the button and queues
 * the command; a push button flips and queues at once.
 */
#include "controls/button.h"

#include "controls/control_preferences.h"
#include "engine/graphics/image_graphic.h"
#include "engine/scene/node.h"
#include "frame/scanning/scan_manager.h"
#include "frame/window/window.h"
#include "resources/media/sound.h"
#include "ui/canvas/canvas.h"
#include "ui/look_and_feel.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

constexpr TimeSpan DebounceTime = TimeSpan::FromMilliseconds(500);

/// Starts the pause that all buttons share; false while one is still running.
bool PassDebounce() {
  // A time means something only on the clock of the window in which it was taken.
  static Weak<Window> window;
  static TimeSpan quietUntil;
  // Only an accepted click moves the limit, so rapid tapping cannot prolong the pause. A click
  // accepted at 1000 ms blocks others up to and including 1500 ms.
  if (!window.Live() || Window::Now() > quietUntil) {
    window = Window::MainWindow();
    quietUntil = Window::Now() + DebounceTime;
    return true;
  }
  return false;
}

}  // namespace

void Button::Init(View& view, Ref<Engine::Graphic> graphic) {
  NativeControl::Init(view, std::move(graphic), LookAndFeel::Fonts::Buttons::Big());
  SceneObject()->SetSelectable(true);
  if (const Ref<Window> window = view.GetWindow()) _clickSound = window->ClickSound();
  SetVisualState(ButtonState::Up);
}

void Button::Init(View& view, const Ref<SpriteResource>& resource) {
  Button::Init(view, Ref<Engine::Graphic>(resource ? resource->CreateNative() : CreateImage()));
  if (!resource) return;

  SetHighlightInfo(resource->HighlightInfo());
  SetHighlightArea(resource->HighlightArea());
  // Pictures of an addressable resource come later: `_loadResource` keeps `IsLoaded` false until
  // then. Otherwise they are read now, and the state is set again because the first `Init` ran
  // before there were any.
  if (resource->IsAddressable()) {
    _loadResource = resource;
    view.AddLoadable(this);
  } else if ((resource->Type() == SpriteType::Image && !resource->Filename().empty()) ||
             resource->Filename().ends_with(SpriteResource::FileExt::ButtonXml)) {
    _spriteStates = GetSpriteStates(resource);
    SetVisualState(ButtonState::Up);
  }
}

void Button::Init(View& view, Size size, const Ref<SpriteResource>& resource) {
  Button::Init(view, resource);
  SetSize(size);
}

void Button::Init(View& view, const Ref<ButtonResource>& resource) {
  // The conversion picks the sprite overload; passing `resource` as it is would call this method
  // again without end.
  Button::Init(view, Ref<SpriteResource>(resource));
  if (!resource) return;
  SetButtonCaption(resource->GetCaption());
  if (resource->ScanSpeakSound()) SetScanSpeakSound(resource->ScanSpeakSound());
}

void Button::Init(View& view, const Ref<Canvas>& canvas) {
  Button::Init(view, canvas->CreateNative());
  _canvas = canvas;
}

void Button::Purge() {
  const Ref<Window> window = Window::MainWindow();
  const Ref<Sound> clickSound = std::exchange(_clickSound, nullptr);
  // The window's click is shared with other buttons, so it is let go but not purged.
  if (clickSound && window && clickSound != window->ClickSound()) clickSound->Purge();
  StopSpeakSound();
  NativeControl::Purge();
}

void Button::Update() {
  if (_pressStart && Window::Now() - *_pressStart > _longPressDelay) {
    // Cleared before the click, so that the release that follows does not click as well.
    _pressStart.reset();
    Click(true);
  }
  NativeControl::Update();
  UpdateSpeech();
  UpdateDownDisplay();
}

void Button::OnDestroy() {
  StopSpeakSound();
  PostLoadHandler.Clear();
  _command = nullptr;
  _clickSound.Reset();
  NativeControl::OnDestroy();
}

void Button::SetClickSound(Ref<Sound> sound) {
  _clickSound = std::move(sound);
}

void Button::Click(bool longPress) {
  // A pass starts the pause before the checks below, so long presses and clicks turned away there
  // start it too.
  if (!_ignoreDebounce && !PassDebounce()) return;
  StopSpeakSound();
  // A running `_downUntil` means an earlier click has yet to finish; this matters for buttons that
  // ignore the pause.
  if (!WantsClicks() || IsLatched() || _downUntil) return;
  if (longPress) {
    OnLongPress();
    return;
  }

  // Must come before the state changes, since it repaints the caption as Up and would undo a push
  // button's Down colours.
  SetRollover(false);
  if (_pushButton) {
    SetState(IsPushedDown() ? PushState::Up : PushState::Down);
  } else {
    SetState(PushState::Down);
    _downUntil = Window::Now() + _clickDelay;
  }
  if (const Ref<View> owner = Owner()) owner->OnButtonClick();
  // A push button sets no `_downUntil`, so `UpdateDownDisplay` would not queue its command later.
  // For the others, `_clickAfterCommand` decides which of the two places queues it.
  if (_clickAfterCommand || _pushButton) OnCommand();
  PlayClickSound();
}

void Button::OnCommand() {
  if (_command) QueueOnOwner(_command);
}

void Button::PlayClickSound() {
  if (_clickSound) _clickSound->Play();
}

void Button::UpdateDownDisplay() {
  if (!_downUntil || Window::Now() < *_downUntil) return;
  _downUntil.reset();
  if (!_pushButton) SetState(PushState::Up);
  if (!_clickAfterCommand) OnCommand();
}

void Button::OnMouseDown(Point mouse, int clicks) {
  _pressStart = Window::Now();
  NativeControl::OnMouseDown(mouse, clicks);
}

void Button::OnMouseUp(Point) {
  if (std::exchange(_pressStart, std::nullopt)) Click(false);
}

void Button::SetActive(bool active) {
  // Both are compared because an inactive ancestor can make `Active` false while `_enabled` is
  // true.
  if (active == _enabled && active == Active()) return;
  // `ShowState` below reads this flag to choose Disabled.
  _enabled = active;
  NativeControl::SetActive(active);

  const Ref<Window> window = GetWindow();
  if (!active && window && ControlPreferences::IsScanningOn(*window)) {
    const Ref<ScanManager>& scanning = window->GetScanManager();
    if (scanning->CurrentScannable() == this) scanning->ClearHighlights();
  }
  ShowState(IsPushedDown() ? ButtonState::Down : ButtonState::Up);
  UpdateShadow();
}

bool Button::WantsToScan() const {
  return _wantsRollover && WantsClicks() && Active() && State() == PushState::Up && !IsMoving();
}

}  // namespace Quendry
