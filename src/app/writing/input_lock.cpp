#include "app/writing/input_lock.h"

#include "frame/scanning/scan_group.h"
#include "frame/scanning/scan_manager.h"
#include "frame/window/window.h"

namespace Vesk {

void LockInput(View& view, bool locked) {
  view.SetIgnoreMouse(locked);
  view.Scanning()->SetWantsToScan(!locked);
  // What is highlighted at this moment could otherwise still be selected.
  if (const auto window = view.GetWindow(); window && locked) {
    window->GetScanManager()->ResetScanning();
  }
}

}  // namespace Vesk
