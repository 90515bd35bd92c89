#pragma once

#include "frame/scanning/scannable.h"
#include "ui/elements/native_sprite.h"

namespace Quendry {
class Sprite;
}

namespace Vesk {

class DragHandler;

/// A card or a box of a `DragHandler`, scanned with that handler's view.
class DragObject : public NativeSprite, public IScannable {
 public:
  static constexpr double ObjectHeight = 50;

  /// Empty once the handler is gone.
  Ref<DragHandler> Handler() const { return _handler.Lock(); }
  /// A card belongs in the box with the same number.
  int Id() const { return _id; }

  /// Gives it a thin frame.
  void SetBorder(Color color);

  Rect ActualBounds() const override { return NativeSprite::ActualBounds(); }
  std::vector<Ref<SoundResource>> ScanSpeakSounds() const override { return {}; }
  Ref<NativeSprite> CreateHighlight(Color color) override;

 protected:
  void Init(DragHandler& handler, int id, double width, Color color);

 private:
  Weak<DragHandler> _handler;
  Ref<Sprite> _border;
  int _id = 0;
};

}  // namespace Vesk
