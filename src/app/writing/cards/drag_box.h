#pragma once

#include "app/writing/cards/drag_object.h"

namespace Vesk {

/// A gap that takes one card. It is scanned only while a card is selected.
class DragBox : public DragObject {
 public:
  void Init(DragHandler& handler, int id, double width);

  bool WantsToScan() const override;
  /// Takes the selected card, if there still is one.
  void ScanSelect() override;
};

}  // namespace Vesk
