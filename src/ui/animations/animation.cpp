/*
 * Drives an animation by the window's clock. Begin sets the start time and registers with the
 * owner, whose calls to Update turn the elapsed time into progress, shape it and pass it through
 * Show to the subclass's Step. At the end of a run StartNextRun turns round or uses up a repeat;
 * when neither is left, OnComplete shows the final value and raises Completed.
 */
#include "ui/animations/animation.h"

#include <algorithm>
#include <utility>

#include "frame/window/window.h"
#include "ui/elements/native_element.h"

namespace Quendry {

void Animation::Init(NativeElement& owner, TimeSpan duration) {
  _owner = &owner;
  _duration = duration;
}

void Animation::Begin(TimeSpan delayTime) {
  _startTime = Window::Now() + delayTime;
  _finished = false;
  _runningBack = false;
  if (const auto owner = Owner()) owner->AddAnimation(this);
  Show(0);
}

void Animation::Stop() {
  _finished = true;
  if (const auto owner = Owner()) owner->RemoveAnimation(*this);
}

void Animation::OnComplete() {
  // Finished before the step, so that a step that throws is not tried again in every frame.
  _finished = true;
  Show(_autoReverse ? 0 : 1);
  Completed();
}

bool Animation::IsOver() const {
  return _finished || !_owner.Live();
}

void Animation::SetOwner(NativeElement& owner) {
  const Ref<NativeElement> previous = std::exchange(_owner, &owner).Lock();
  // Last, because the old owner may be all that holds this animation.
  if (previous && previous != &owner) previous->RemoveAnimation(*this);
}

void Animation::Update() {
  const TimeSpan now = Window::Now();
  // During the delay nothing is shown, so the start value from Begin stays.
  if (_finished || now < _startTime) return;
  if (now >= _startTime + _duration && !StartNextRun(now)) {
    OnComplete();
    return;
  }

  const double length = _duration.TotalSeconds();
  // A run of no length gets here when it is reversed or repeated, hence the guard against dividing
  // by zero.
  const double progress = length > 0 ? (now - _startTime).TotalSeconds() / length : 0;
  Show(Shaped(_runningBack ? 1 - progress : progress));
}

bool Animation::StartNextRun(TimeSpan now) {
  if (_autoReverse && !_runningBack) {
    _runningBack = true;
  } else if (_repeatCount > 1) {
    // The count runs down to 1, and Begin does not restore it.
    --_repeatCount;
    _runningBack = false;
  } else {
    return false;
  }
  // A late frame loses no time, unless it has missed a whole run.
  const TimeSpan end = _startTime + _duration;
  // If a run of 1 second ended at 5.0, a frame at 5.2 starts the next at 5.0, already 0.2 in; a
  // frame at 6.5 starts it at 6.5.
  _startTime = now - end < _duration ? end : now;
  return true;
}

double Animation::Shaped(double progress) const {
  // With a ratio of 0.5, progress 0.25 becomes 0.125. A ratio of 0 never passes the strict
  // comparison, so it is not divided by.
  if (progress < _accelerationRatio) return progress * progress / _accelerationRatio;
  const double remaining = 1 - progress;
  if (remaining < _decelerationRatio) return 1 - remaining * remaining / _decelerationRatio;
  return progress;
}

void Animation::Show(double step) {
  _currentStep = step;
  if (const auto owner = _owner.Live()) Step(*owner, step);
}

void Animation::SetAccelerationRatio(double ratio) {
  _accelerationRatio = std::clamp(ratio, 0.0, 1.0);
  // With a deceleration of 0.5, setting acceleration to 0.75 lowers deceleration to 0.25.
  _decelerationRatio = std::min(_decelerationRatio, 1 - _accelerationRatio);
}

void Animation::SetDecelerationRatio(double ratio) {
  _decelerationRatio = std::clamp(ratio, 0.0, 1.0);
  _accelerationRatio = std::min(_accelerationRatio, 1 - _decelerationRatio);
}

void AnimUtils::SetAcceleration(const Ref<Animation>& animation, MoveAcceleration acceleration) {
  if (!animation) return;
  switch (acceleration) {
    case MoveAcceleration::None:
      animation->SetAccelerationRatio(0);
      animation->SetDecelerationRatio(0);
      break;
    case MoveAcceleration::Accelerate:
      // A ratio of 1 also pushes the other ratio to 0, so one call is enough.
      animation->SetAccelerationRatio(1);
      break;
    case MoveAcceleration::Decelerate:
      animation->SetDecelerationRatio(1);
      break;
    case MoveAcceleration::Both:
      animation->SetAccelerationRatio(0.5);
      animation->SetDecelerationRatio(0.5);
      break;
  }
}

}  // namespace Quendry
