#pragma once

#include <map>
#include <optional>
#include <vector>

#include "controls/button_caption.h"
#include "controls/button_state.h"
#include "controls/native_control.h"
#include "frame/events/key_info.h"
#include "frame/scanning/scannable.h"
#include "resources/asset_types.h"
#include "resources/button_resource.h"
#include "resources/sound_resource.h"
#include "ui/elements/loadable.h"

namespace Quendry {

class Sound;

/// A control that queues its `Command` on its view when it is tapped or selected by a switch.
///
/// A release anywhere clicks; a long press speaks the button's name instead. After a click, all
/// buttons of the program ignore clicks for half a second.
///
///     _next = Make<Button>(*this, Resources::Next());
///     Scanning()->Add(_next);
///     if (command == _next->Command()) TurnPage();  // in HandleCommand
class Button : public NativeControl, public IScannable, public ILoadable {
 public:
  using StateImages = std::map<ButtonState, TexturePtr>;

  static constexpr TimeSpan DefaultClickDelay = TimeSpan::FromMilliseconds(50);
  static constexpr double DefaultDisabledOpacity = 0.5;
  static constexpr double DefaultIconDisabledOpacity = 0.75;

  void Init(View& view, Ref<Engine::Graphic> graphic);
  /// Without a picture it is a plain white rectangle.
  void Init(View& view, const Ref<SpriteResource>& resource);
  void Init(View& view, std::nullptr_t) { Button::Init(view, Ref<SpriteResource>()); }
  void Init(View& view, Size size, const Ref<SpriteResource>& resource = nullptr);
  /// Also takes the resource's caption and spoken name.
  void Init(View& view, const Ref<ButtonResource>& resource);
  void Init(View& view, const Ref<Canvas>& canvas);

  /// Also purges a click sound other than the window's.
  void Purge() override;
  void Update() override;
  void OnDestroy() override;

  // Clicking

  /// A command of its own at first; may be set to null.
  const CommandInfo& Command() const { return _command; }
  void SetCommand(CommandInfo command) { _command = std::move(command); }
  /// The window's shared click at first; empty for silence.
  const Ref<Sound>& ClickSound() const { return _clickSound; }
  void SetClickSound(Ref<Sound> sound);
  /// How long it shows Down before the command is queued; never negative.
  TimeSpan ClickDelay() const { return _clickDelay; }
  void SetClickDelay(TimeSpan delay) { _clickDelay = std::max(delay, TimeSpan()); }
  TimeSpan LongPressDelay() const { return _longPressDelay; }
  void SetLongPressDelay(TimeSpan delay) { _longPressDelay = delay; }
  /// Queues the command at the moment of the click, without waiting for `ClickDelay`.
  bool ClickAfterCommand() const { return _clickAfterCommand; }
  void SetClickAfterCommand(bool value) { _clickAfterCommand = value; }
  /// It neither obeys nor starts the pause between clicks.
  bool IgnoreDebounce() const { return _ignoreDebounce; }
  void SetIgnoreDebounce(bool ignore) { _ignoreDebounce = ignore; }
  /// Each click flips `State` and queues the command at once.
  bool PushButton() const { return _pushButton; }
  void SetPushButton(bool push) { _pushButton = push; }
  /// A push button that is Down stays so until its owner raises it.
  bool OnlyPush() const { return _onlyPush; }
  void SetOnlyPush(bool onlyPush) { _onlyPush = onlyPush; }
  /// Only stored: the button does not act on the key.
  KeyInfo KeyCommand() const { return _keyCommand; }
  void SetKeyCommand(KeyInfo key) { _keyCommand = key; }
  /// False also while it is inactive or hidden.
  virtual bool WantsClicks() const { return _wantsClicks && Active() && Visible(); }
  virtual void SetWantsClicks(bool wants) { _wantsClicks = wants; }

  virtual void Click(bool longPress = false);
  virtual void OnCommand();
  virtual void PlayClickSound();

  void OnMouseDown(Point mouse, int clicks) override;
  void OnMouseUp(Point mouse) override;
  void OnMouseEnter(Point mouse) override;
  void OnMouseExit(Point mouse) override;

  // State and look

  virtual PushState State() const { return _state; }
  virtual void SetState(PushState state);
  void SetActive(bool active) override;
  void SetRollover(bool rollover) override;
  virtual bool WantsRollover() const { return _wantsRollover && !IsLatched(); }
  virtual void SetWantsRollover(bool wants) { _wantsRollover = wants; }
  /// The shadow shows only while the button is visible and active.
  bool Shadow() const override { return _shadow; }
  void SetShadow(bool shadow) override;
  void SetVisible(bool visible) override;

  /// Dims a disabled button that has no Disabled picture.
  double DisabledOpacity() const { return _disabledOpacity; }
  void SetDisabledOpacity(double opacity) { _disabledOpacity = opacity; }
  /// Dims the icon of a disabled button that has one.
  double DisabledIconOpacity() const { return _disabledIconOpacity; }
  void SetDisabledIconOpacity(double opacity) { _disabledIconOpacity = opacity; }
  const std::optional<ButtonScaleState>& ScaleState() const { return _scaleState; }
  /// Scales it about its centre, at once.
  void SetScaleState(std::optional<ButtonScaleState> scales);
  /// Empty unless it was made from one.
  const Ref<Canvas>& GetCanvas() const { return _canvas; }

  void SetCaption(const Ref<Caption>& caption) override;
  void SetButtonCaption(const Ref<ButtonCaption>& caption);

  virtual void SetVisualState(ButtonState state);
  virtual void SetScaleState(ButtonState state);
  virtual void SetCaptionState(ButtonState state);

  // State pictures

  /// One picture is the Up picture. Of several, each name ends in "_" and its state; one that does
  /// not is logged and counts by its position.
  static StateImages GetSpriteStates(const Ref<SpriteResource>& resource);
  const StateImages& SpriteStates() const { return _spriteStates; }
  Routine Load() override;
  bool IsLoaded() const override { return !_loadResource; }
  /// Raised when pictures from a content bundle have arrived or have been given up.
  Event<Button&> PostLoadHandler;

  // Speech and scanning

  /// Speaks its name, unless it still holds an earlier speech.
  virtual void OnLongPress();
  void StopSpeakSound();
  std::vector<Ref<SoundResource>> ScanSpeakSounds() const override { return _scanSpeakSounds; }
  virtual void SetScanSpeakSounds(std::vector<Ref<SoundResource>> sounds);
  virtual void SetScanSpeakSound(const Ref<SoundResource>& sound);
  void ScanSelect() override { Click(false); }
  bool WantsToScan() const override;
  /// The same flag as `SetWantsClicks`.
  virtual void SetWantsToScan(bool wants) { _wantsClicks = wants; }
  Rect ActualBounds() const override { return NativeControl::ActualBounds(); }
  Ref<NativeSprite> CreateHighlight(Color color) override {
    return NativeControl::CreateHighlight(color);
  }

 private:
  bool IsPushedDown() const { return _pushButton && _state == PushState::Down; }
  bool IsLatched() const { return _onlyPush && IsPushedDown(); }
  void ShowState(ButtonState state);
  void ShowPicture(ButtonState state);
  void UpdateShadow();
  void FinishLoad(const std::vector<TexturePtr>& pictures);
  void UpdateDownDisplay();
  bool HasSpeech() const;
  bool CanSpeakNow() const;
  void UpdateSpeech();

  CommandInfo _command = CommandInfo::New();
  Ref<Sound> _clickSound;
  Ref<Canvas> _canvas;
  StateImages _spriteStates;
  Ref<SpriteResource> _loadResource;
  std::optional<ButtonScaleState> _scaleState;
  KeyInfo _keyCommand;
  TimeSpan _clickDelay = DefaultClickDelay;
  TimeSpan _longPressDelay = TimeSpan::FromMilliseconds(500);
  std::optional<TimeSpan> _pressStart;
  std::optional<TimeSpan> _downUntil;
  double _disabledOpacity = DefaultDisabledOpacity;
  double _disabledIconOpacity = DefaultIconDisabledOpacity;
  PushState _state = PushState::Up;

  std::vector<Ref<SoundResource>> _scanSpeakSounds;
  std::optional<TimeSpan> _hoverSpeechTime;
  Ref<Sound> _speech;
  bool _ownsSpeech = false;
  bool _isLongPressSpeech = false;

  /// What `SetActive` was last told; `Active` also depends on the ancestors.
  bool _enabled = true;
  bool _clickAfterCommand = false;
  bool _ignoreDebounce = false;
  bool _pushButton = false;
  bool _onlyPush = false;
  bool _wantsClicks = true;
  bool _wantsRollover = true;
  bool _shadow = false;
};

}  // namespace Quendry
