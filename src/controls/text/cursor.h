#pragma once

#include "ui/elements/native_sprite.h"

namespace Quendry {

/// The blinking caret of a text box. It is hidden while it is not active.
class Cursor : public NativeSprite {
 public:
  static constexpr double DefaultWidth = 2;
  static constexpr TimeSpan BlinkTime = TimeSpan::FromMilliseconds(500);

  void Init(View& view, double height);

  bool Active() const { return _active; }
  void SetActive(bool active);
  /// Shows an active caret now, for a whole blink.
  void ResetBlink();

  void Update() override;
  void OnBoundsChanged() override;

 private:
  TimeSpan _blink;
  bool _active = false;
};

}  // namespace Quendry
