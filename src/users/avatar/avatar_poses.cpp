/*
 * Changes a figure's stance and place: seated or standing, in or out of a wheelchair, pointing,
 * clapping and walking. The stance methods do nothing without a body, while a walk still moves the
 * figure and completes. Taking a wheelchair also seats the figure, which shifts its sprites and
 * parts by a fixed drop. A walk puts the figure at its goal at once and fades it in there, then
 * queues the caller's command.
 */
#include <algorithm>
#include <cmath>

#include "ui/views/view.h"
#include "users/avatar/avatar.h"
#include "users/avatar/avatar_body.h"

namespace Quendry {
namespace {

constexpr const char* kWheelchairId = "wheelchair";
constexpr double kSeatedDrop = 40;
constexpr TimeSpan kLongestWalk = TimeSpan::FromSeconds(0.5);

}  // namespace

void Avatar::SetWheelchair(bool wheelchair) {
  if (!_body || wheelchair == Wheelchair()) return;
  if (_wheelchair) _wheelchair->Purge();
  _wheelchair = wheelchair ? Attach(AvatarLayer::WheelChair(), 0) : nullptr;
  _transportationId->SetValue(wheelchair ? kWheelchairId : "");
  SetSit(wheelchair);
}

void Avatar::UpdateBodyPref(const std::string& transportation) {
  if (!_body) return;
  SetWheelchair(transportation == kWheelchairId);
  // The call above leaves either the wheelchair id or the empty text in the setting. Writing the
  // id again keeps any other transportation from being lost.
  _transportationId->SetValue(transportation);
}

void Avatar::SetSit(bool sit) {
  if (!_body || sit == _body->Sit()) return;
  // Sprites are moved relative to where they stand, 40 down and later 40 up, so the early return
  // for an unchanged pose keeps the shift from adding up.
  const Point shift(0, sit ? kSeatedDrop : -kSeatedDrop);
  for (const Ref<Sprite>& picture : {Ref<Sprite>(_body), _ears, _mouthTalk, _altEyebrows}) {
    if (picture) picture->SetLocation(picture->Location() + shift);
  }
  // Talking lifts these eyebrows from their stored resting height, which must therefore move with
  // them.
  _altEyebrowsY += shift.Y;
  _body->SetSit(sit);
  // Parts take a total offset instead of a step, so standing up passes zero and not the negative
  // shift.
  for (const Ref<AvatarPreference>& part : Parts()) part->SetOffset(sit ? shift : Point());
}

bool Avatar::IsPointing() const {
  return _body && _body->IsPointing();
}

void Avatar::SetPointing(bool point) {
  if (_body) _body->SetPointing(point);
}

void Avatar::SetIsClapping(bool clapping) {
  if (_body) _body->SetIsClapping(clapping);
}

void Avatar::Clap(TimeSpan duration) {
  if (_body) _body->Clap(duration);
}

void Avatar::WalkHorizontal(double distance, CommandInfo finish) {
  _endWalkCommand = std::move(finish);
  _isWalking = true;
  const TimeSpan travel =
      _body ? std::min(kLongestWalk, _body->GetTravelTime(distance)) : TimeSpan();
  Place(X() + distance, Y());

  const Ref<View> view = Owner();
  // The figure already stands at its goal here, so it is the goal that must be in view. A walk
  // that ends off screen completes without a fade.
  const bool inSight = view && X() <= view->Width() && X() + Width() * ScaleX() >= 0;
  if (inSight && travel > TimeSpan()) {
    SetOpacity(0);
    Fade(1, travel, [this] { WalkCompleted(); });
  } else {
    WalkCompleted();
  }
}

void Avatar::WalkCompleted() {
  _isWalking = false;
  QueueOnOwner(_endWalkCommand);
}

void Avatar::SetWalkX(double x) {
  if (_body) _body->OnMove(std::abs(x - X()));
  Place(x, Y());
}

}  // namespace Quendry
