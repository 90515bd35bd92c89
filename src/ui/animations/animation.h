#pragma once

#include "base/event.h"
#include "base/time_span.h"
#include "ui/animations/move_acceleration.h"

namespace Quendry {

class NativeElement;

/// Turns the time since it began into a progress from 0 to 1, which its kind shows on an element.
///
/// The owner holds an animation while it runs and steps it in its own update, so the handle may be
/// dropped after `Begin`. The animation holds its owner weakly; when that is purged, the animation
/// neither steps nor completes.
///
///     auto pulse = Make<ScaleAnimation>(*star, TimeSpan::FromSeconds(0.3), 1.2);
///     pulse->SetAutoReverse(true);
///     pulse->Completed.Add(this, &Reward::OnPulsed);
///     pulse->Begin();
class Animation : public Object {
 public:
  void Init(NativeElement& owner, TimeSpan duration);

  /// Shows the start value at once, and starts to move after the delay. Begins again when running.
  void Begin() { Begin(_beginTime); }
  void Begin(TimeSpan delayTime);
  /// Ends it where it is, without `Completed`.
  virtual void Stop();
  /// Ends it at once on its final value, with `Completed`.
  void OnComplete();
  /// For the owner, once a frame.
  void Update();

  /// Raised after the last step. A handler may begin the animation again.
  Event<> Completed;
  /// True once it has completed or was stopped.
  bool Finished() const { return _finished; }
  /// True has the owner stop it in its next update.
  void SetFinished(bool finished) { _finished = finished; }
  /// Whether it will not step again, because it has finished or its owner was purged.
  bool IsOver() const;
  /// The progress last shown.
  double CurrentStep() const { return _currentStep; }
  void SetCurrentStep(double step) { _currentStep = step; }

  Ref<NativeElement> Owner() const { return _owner.Lock(); }
  /// Takes it from the old owner, if it runs there. It runs on the new one from the next `Begin`.
  void SetOwner(NativeElement& owner);

  /// The length of one run in one direction.
  TimeSpan Duration() const { return _duration; }
  void SetDuration(TimeSpan duration) { _duration = duration; }
  TimeSpan BeginTime() const { return _beginTime; }
  void SetBeginTime(TimeSpan delay) { _beginTime = delay; }
  /// The passes still to play, the current one included.
  int RepeatCount() const { return _repeatCount; }
  void SetRepeatCount(int count) { _repeatCount = count; }
  /// Whether each pass runs forward and then back, so that it ends on its start value.
  bool AutoReverse() const { return _autoReverse; }
  void SetAutoReverse(bool reverse) { _autoReverse = reverse; }

  /// The shares of a run spent speeding up and slowing down. Together they are at most 1: the one
  /// set last wins.
  double AccelerationRatio() const { return _accelerationRatio; }
  void SetAccelerationRatio(double ratio);
  double DecelerationRatio() const { return _decelerationRatio; }
  void SetDecelerationRatio(double ratio);

 protected:
  /// Shows a progress on the owner.
  virtual void Step(NativeElement& owner, double step) = 0;

 private:
  /// Goes on to the next run, if there is one.
  bool StartNextRun(TimeSpan now);
  double Shaped(double progress) const;
  void Show(double step);

  Weak<NativeElement> _owner;
  TimeSpan _duration;
  TimeSpan _beginTime;
  TimeSpan _startTime;
  double _currentStep = 0;
  double _accelerationRatio = 0;
  double _decelerationRatio = 0;
  int _repeatCount = 1;
  bool _autoReverse = false;
  bool _runningBack = false;
  bool _finished = false;
};

namespace AnimUtils {

/// Does nothing for an empty handle.
void SetAcceleration(const Ref<Animation>& animation, MoveAcceleration acceleration);

}  // namespace AnimUtils
}  // namespace Quendry
