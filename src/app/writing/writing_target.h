#pragma once

#include "ui/elements/native_sprite.h"

namespace Vesk {

/// One row of a checklist of the sections of a text.
class WritingTarget : public NativeSprite {
 public:
  /// The check mark is hidden at first.
  void Init(View& owner, const Rect& bounds, int z, const Ref<TextResource>& caption, bool current);

  bool Current() const { return _current; }
  void SetCurrent(bool current);
  bool ShowCheckmark() const { return _checkmark->Visible(); }
  void SetShowCheckmark(bool show) { _checkmark->SetVisible(show); }

 private:
  Ref<NativeSprite> _checkmark;
  bool _current = false;
};

}  // namespace Vesk
