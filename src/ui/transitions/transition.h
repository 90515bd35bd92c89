#pragma once

#include <vector>

#include "base/routine.h"
#include "ui/animations/animations.h"
#include "ui/transitions/transition_type.h"
#include "ui/values/geometry.h"

namespace Quendry {

class Sound;
class Sprite;
class TransitionTurnView;
class View;

/// The animated change from an old view, or from nothing, to a new one. `View::StartTransition`
/// makes it, and the new view owns, starts and drops it.
///
/// The new view is shrunk out of sight until the effect starts and ignores the mouse while it
/// plays. At the end it has the place and z that it had at first, and the old view is purged.
class Transition : public Object {
 public:
  /// The scale that hides a view; at exactly 0 its coordinates could not be mapped back.
  static constexpr double AlmostZero = 0.00001;

  /// A transition that `oldView` is still in ends at once.
  void Init(View& view, Ref<View> oldView, TransitionType type, TimeSpan duration);
  void Init(View& view, Ref<View> oldView, TransitionType type, Ref<Sound> sound);

  /// The effect that plays, never a random or cycling kind.
  TransitionType Type() const { return _type; }
  /// True while it waits to take its pictures of the screen; it must not be started meanwhile.
  bool IsInitializing() const { return _isInitializing; }
  void SetIsInitializing(bool initializing) { _isInitializing = initializing; }
  bool Started() const { return _started; }
  void SetStarted(bool started) { _started = started; }
  bool Finished() const { return _finished; }
  /// Only stores it; `SpeedFinish` and `Purge` also tidy up.
  void SetFinished(bool finished) { _finished = finished; }
  /// Whether its effect can no longer complete, because somebody stopped its animations or purged
  /// the pictures that they move.
  bool IsStalled() const;

  void Start();
  /// Jumps to the end of a playing effect; a page that has not reached upright jumps to there.
  void SpeedFinish();
  /// Ends it in whatever state it is, and leaves the new view as the effect would.
  void Purge();

 private:
  Routine WaitForLoadedFrame();
  Routine InitFade();
  Routine InitPageTurn(bool forward);

  void PlayEffect(View& view);
  void Reveal(View& view, const Rect& from);
  void Slide(View& view, Point offset);
  void Push(View& view, Point offset);
  void Grow(View& view, ScaleType axes, Point center);
  void Spin(View& view, double fromDegrees);
  void PageTurn();
  void PageTurn2();
  Ref<Animation> MakeHalfTurn(double toDegrees, double fromDegrees) const;

  void Play(const Ref<Animation>& animation);
  void PlayMain(const Ref<Animation>& animation);
  void CompleteAnimations();
  void PurgeOldView();
  void OnTransitionCompleted();

  Weak<View> _view;
  Ref<View> _oldView;
  Ref<Sound> _sound;
  Ref<Sprite> _oldGrab;
  Ref<TransitionTurnView> _turn;
  std::vector<Ref<Animation>> _animations;
  RoutineHandle _initialization;
  TransitionType _type = TransitionType::Normal;
  TimeSpan _duration;
  Point _end;
  double _viewScale = 1;
  int _viewZ = 0;
  bool _isInitializing = false;
  bool _started = false;
  bool _finished = false;
  bool _wantedClicks = false;
  bool _speedFinish = false;
};

}  // namespace Quendry
