#pragma once

#include <array>

#include "frame/events/handlers.h"
#include "frame/events/key_info.h"
#include "ui/views/view.h"

namespace Quendry {

class Button;

/// The frame of a simple game: a black playing field above a direction pad and a select button,
/// which the arrow keys and Return press too. A hidden button takes neither keys nor commands.
class ArcadeView : public View,
                   public ICommandHandler,
                   public IKeyDownHandler,
                   public IKeyUpHandler {
 public:
  /// With the framework's own cabinet.
  void Init(Window& owner);
  void Init(Window& owner, const Ref<SpriteResource>& background, const Rect& gameBounds);

  const Ref<View>& GameView() const { return _gameView; }
  void SetGameView(Ref<View> view) { _gameView = std::move(view); }

  bool WantsUp() const { return Wants(Up); }
  void SetWantsUp(bool wants) { SetWants(Up, wants); }
  bool WantsDown() const { return Wants(Down); }
  void SetWantsDown(bool wants) { SetWants(Down, wants); }
  bool WantsLeft() const { return Wants(Left); }
  void SetWantsLeft(bool wants) { SetWants(Left, wants); }
  bool WantsRight() const { return Wants(Right); }
  void SetWantsRight(bool wants) { SetWants(Right, wants); }
  bool WantsSelect() const { return Wants(Select); }
  void SetWantsSelect(bool wants) { SetWants(Select, wants); }

  bool HandleCommand(const CommandInfo& command) override;
  bool HandleKeyDown(const KeyDownEvent& event) override;
  void HandleKeyUp(const KeyUpEvent& event) override;

 protected:
  virtual void OnUpButton() = 0;
  virtual void OnDownButton() = 0;
  virtual void OnLeftButton() = 0;
  virtual void OnRightButton() = 0;
  virtual void OnSelectButton() = 0;

 private:
  enum PadIndex { Select, Up, Down, Left, Right, PadSize };

  struct PadButton {
    Ref<Button> button;
    KeyCode key = KeyCode::None;
    void (ArcadeView::*action)() = nullptr;
  };

  Ref<Button> AddButton(std::string_view image, Point location);
  bool Wants(PadIndex index) const;
  void SetWants(PadIndex index, bool wants);

  Ref<View> _gameView;
  std::array<PadButton, PadSize> _pad;
};

}  // namespace Quendry
