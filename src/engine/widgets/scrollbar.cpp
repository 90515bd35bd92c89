#include "engine/widgets/scrollbar.h"

#include "engine/scene/node.h"

namespace Engine {
namespace {

/// A finger must still be able to take the handle of a very long list.
constexpr double MinHandleLength = 32;

}  // namespace

Ref<Scrollbar> Scrollbar::Create(const Ref<Node>& parent, Axis axis) {
  const std::string prefix = axis == Axis::Horizontal ? "H" : "V";
  const auto node = Make<Node>(prefix + "Scrollbar", parent);
  const auto bar = node->Add<Scrollbar>();
  bar->_axis = axis;
  bar->_track = node->Add<ImageGraphic>();
  bar->_handle = Make<Node>(prefix + "Handle", node)->Add<ImageGraphic>();
  return bar;
}

void Scrollbar::SetHandlePadding(double padding) {
  _handlePadding = padding;
  PlaceHandle();
}

void Scrollbar::Show(double position, double share) {
  _position = std::clamp(position, 0.0, 1.0);
  _share = std::clamp(share, 0.0, 1.0);
  PlaceHandle();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  _grip = AlongTrack(event.position) - _position * Travel();
  if ((_grip >= 0 && _grip <= HandleLength()) || _share >= 1) return;

  const double page = _share / (1 - _share);
  const double target = _position + (_grip < 0 ? -page : page);
  _grip = HandleLength() / 2;
  Moved(std::clamp(target, 0.0, 1.0));
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  if (Travel() > 0) Moved(std::clamp((AlongTrack(event.position) - _grip) / Travel(), 0.0, 1.0));
}

double Scrollbar::HandleLength() const {
  const double track = GetNode()->GetSize()[_axis];
  return std::min(track, std::max(MinHandleLength, track * _share));
}

double Scrollbar::Travel() const {
  return GetNode()->GetSize()[_axis] - HandleLength();
}

double Scrollbar::AlongTrack(Vector2 scenePoint) const {
  return GetNode()->SceneToLocal(scenePoint).value_or(Vector2{})[_axis];
}

void Scrollbar::PlaceHandle() {
  if (Destroyed()) return;
  Vector2 position;
  position[_axis] = _position * Travel();
  Vector2 size = GetNode()->GetSize();
  size[_axis] = HandleLength();

  const Vector2 padding{_handlePadding, _handlePadding};
  _handle->GetNode()->SetPosition(position + padding / 2);
  _handle->GetNode()->SetSize(size - padding);
}

}  // namespace Engine
