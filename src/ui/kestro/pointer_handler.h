#pragma once

#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"

namespace Quendry {

class NativeSprite;

/// Turns the engine's pointer events on a sprite into that sprite's mouse calls. A purged sprite
/// gets none.
class PointerHandler final : public Engine::Component,
                             public Engine::IPressHandler,
                             public Engine::IHoverHandler {
 public:
  void Init(NativeSprite& handler) { SetHandler(handler); }

  Ref<NativeSprite> Handler() const { return _handler.Lock(); }
  void SetHandler(NativeSprite& handler);

  void OnPointerDown(const Engine::PointerEvent& event) override;
  void OnPointerUp(const Engine::PointerEvent& event) override;
  void OnPointerEnter(const Engine::PointerEvent& event) override;
  void OnPointerExit(const Engine::PointerEvent& event) override;

 private:
  Weak<NativeSprite> _handler;
};

}  // namespace Quendry
