#pragma once

#include "frame/events/command_info.h"
#include "frame/events/handlers.h"
#include "ui/elements/native_sprite.h"
#include "ui/views/tab_stop.h"

namespace Quendry {

class FontDef;

/// The base of everything that can hold the keyboard focus. One control of the whole program has
/// it, in step with the scene's selected node. A control reports to its view by queued commands.
class NativeControl : public NativeSprite, public IActive, public IKeyDownHandler, public ITabStop {
 public:
  static constexpr int DefaultZ = 1500;

  /// Without a font it takes the view's default. A press moves the focus here only when a subclass
  /// makes the node selectable.
  void Init(View& owner, Ref<Engine::Graphic> visual, Ref<FontDef> font = nullptr);

  /// Empty when there is none. A control that has become inactive drops out without being told.
  static Ref<NativeControl> FocusControl();
  static void ClearFocus();

  virtual Ref<FontDef> Font() const { return _font; }

  /// An inactive control ignores the pointer and gives up the selection.
  bool Active() const override { return !IgnoreMouse(); }
  void SetActive(bool active) override;

  /// Whether Tab may move the focus here.
  bool WantsFocus() const { return _wantsFocus; }
  void SetWantsFocus(bool wants) { _wantsFocus = wants; }
  bool AcceptsTabFocus() const override { return Active() && Visible() && WantsFocus(); }

  /// False, with nothing changed, while the scene is changing its selection.
  bool Focus() override;
  void RemoveFocus();
  /// Whether its node is the scene's selected one.
  bool HasFocused() const;
  /// Whether the on-screen keyboard should stay for it. A control that is neither selected nor
  /// visible loses the focus here.
  bool KeyboardCheckFocus();

  /// Queued on the owner. The previous control's loss always precedes the next one's gain.
  const CommandInfo& GotFocusCommand() const { return _gotFocusCommand; }
  void SetGotFocusCommand(CommandInfo command) { _gotFocusCommand = std::move(command); }
  const CommandInfo& LostFocusCommand() const { return _lostFocusCommand; }
  void SetLostFocusCommand(CommandInfo command) { _lostFocusCommand = std::move(command); }
  virtual void OnGetFocus() { QueueOnOwner(_gotFocusCommand); }
  virtual void OnLoseFocus() { QueueOnOwner(_lostFocusCommand); }

  /// Takes keys only while it has the focus and no modal dialog lies above its view.
  bool HandleKeyDown(const KeyDownEvent& event) override;
  /// Gets every such key but a Tab that moved the focus. True consumes it.
  virtual bool OnFocusedKeyDown(const KeyDownEvent& /*event*/) { return false; }

  /// What scanning shows on it; empty without a `HighlightInfo`.
  virtual Ref<NativeSprite> CreateHighlight(Color color);

  /// Adopts a selection that the scene made by itself, when no control has the focus.
  void Update() override;
  void OnDestroy() override;

 private:
  void TakeFocusSlot();
  void Deselect();

  Ref<FontDef> _font;
  CommandInfo _gotFocusCommand = CommandInfo::New();
  CommandInfo _lostFocusCommand = CommandInfo::New();
  bool _wantsFocus = true;
};

}  // namespace Quendry
