#pragma once

#include "engine/scene/component.h"
#include "ui/elements/native_element.h"

namespace Quendry {

/// Tells an element that its node's size has changed, whoever changed it.
class UiEventHandler final : public Engine::Component {
 public:
  void Init(NativeElement& handler) { SetHandler(handler); }

  Ref<NativeElement> Handler() const { return _handler.Lock(); }
  void SetHandler(NativeElement& handler) { _handler = &handler; }

  void OnSizeChanged() override {
    if (const auto handler = Handler()) handler->BoundsChanged();
  }

 private:
  Weak<NativeElement> _handler;
};

}  // namespace Quendry
