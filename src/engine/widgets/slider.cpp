#include "engine/widgets/slider.h"

#include <cmath>

#include "base/numbers.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

/// The track's share of the height. The handle is a square of the full height.
constexpr double TrackShare = 0.5;

void Place(const ImageGraphic& part, const Box& box) {
  part.GetNode()->SetPosition(box.Origin());
  part.GetNode()->SetSize(box.Size());
}

}  // namespace

Ref<Slider> Slider::AddTo(const Ref<Node>& node) {
  const auto slider = Make<Slider>();
  slider->_background = Make<Node>("Background", node)->Add<ImageGraphic>();
  slider->_fill = Make<Node>("Fill", node)->Add<ImageGraphic>();
  slider->_handle = Make<Node>("Handle", node)->Add<ImageGraphic>();
  node->Attach(slider);
  slider->PlaceParts();
  return slider;
}

void Slider::SetValue(double value) {
  if (std::isnan(value) || Destroyed()) return;
  value = std::max(_min, std::min(value, _max));
  if (_wholeNumbers) value = Round(value);

  const bool changed = std::exchange(_value, value) != value;
  PlaceParts();
  if (changed) ValueChanged(value);
}

void Slider::SetRange(double min, double max) {
  _min = min;
  _max = max;
  SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
  _wholeNumbers = whole;
  SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
  const Vector2 size = GetNode()->GetSize();
  const std::optional<Vector2> point = GetNode()->SceneToLocal(event.position);
  const double travel = size.x - size.y;
  if (point && travel > 0) SetValue(_min + (_max - _min) * (point->x - size.y / 2) / travel);
}

void Slider::PlaceParts() {
  const Vector2 size = GetNode()->GetSize();
  const double share = _max > _min ? (_value - _min) / (_max - _min) : 0;
  const double handleX = share * (size.x - size.y);
  const double trackHeight = size.y * TrackShare;
  const double trackY = (size.y - trackHeight) / 2;

  Place(*_background, {0, trackY, size.x, trackHeight});
  Place(*_fill, {0, trackY, handleX + size.y / 2, trackHeight});
  Place(*_handle, {handleX, 0, size.y, size.y});
}

}  // namespace Engine
