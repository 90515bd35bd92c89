#pragma once

#include "base/event.h"
#include "engine/graphics/image_graphic.h"
#include "engine/input/pointer_events.h"

namespace Engine {

/// A value in a range, shown as a horizontal track that is filled up to a handle. The handle goes
/// where the pointer presses or drags.
class Slider final : public Component, public IPressHandler, public IDragHandler {
 public:
  /// Adds one to `node`, with its three pictures as the node's children.
  static Ref<Slider> AddTo(const Ref<Node>& node);

  ImageGraphic& Background() const { return *_background; }
  ImageGraphic& Fill() const { return *_fill; }
  ImageGraphic& Handle() const { return *_handle; }

  /// Always within the range, which is 0 to 1 at first: a new range or rounding may change it.
  double Value() const { return _value; }
  /// NaN is ignored.
  void SetValue(double value);
  double MinValue() const { return _min; }
  double MaxValue() const { return _max; }
  void SetRange(double min, double max);
  bool WholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool whole);
  /// Raised only for a change, whatever its cause.
  Event<double> ValueChanged;

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnPointerUp(const PointerEvent&) override {}
  void OnBeginDrag(const PointerEvent&) override {}
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override {}
  void OnSizeChanged() override { PlaceParts(); }

 private:
  void PlaceParts();

  Ref<ImageGraphic> _background;
  Ref<ImageGraphic> _fill;
  Ref<ImageGraphic> _handle;
  double _value = 0;
  double _min = 0;
  double _max = 1;
  bool _wholeNumbers = false;
};

}  // namespace Engine
