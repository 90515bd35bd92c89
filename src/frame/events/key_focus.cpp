#include "frame/events/key_focus.h"

#include "controls/native_control.h"

namespace Quendry {

Ref<Object> KeyFocusHolder() {
  return NativeControl::FocusControl();
}

}  // namespace Quendry
