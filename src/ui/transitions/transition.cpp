// A transition's life, and the effects that move the views themselves.

#include "ui/transitions/transition.h"

#include <algorithm>
#include <utility>

#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "resources/media/sound.h"
#include "ui/animations/clip_view_animation.h"
#include "ui/elements/sprite.h"
#include "ui/transitions/transition_turn_view.h"

namespace Quendry {
namespace {

/// The extent from which a revealing window grows.
constexpr double Slit = 0.001;
/// By how much pushing views overlap, so that no seam shows between them.
constexpr double Overlap = 1;
constexpr double HalfTurn = 180;

}  // namespace

// Scale, z and place are read before the view is shrunk, since they are what the end of the
// transition restores. Only the horizontal scale is kept, and it is later applied to both axes.
void Transition::Init(View& view, Ref<View> oldView, TransitionType type, TimeSpan duration) {
  _view = &view;
  _viewScale = view.ScaleX();
  _viewZ = view.Z();
  _end = view.Location();
  _oldView = std::move(oldView);
  _duration = duration;
  _type = ChooseEffect(type);

  view.SetScale(AlmostZero);
  // The extra `Ref` keeps the old view's transition alive during the call, even if finishing it
  // makes that view drop it.
  if (_oldView && _oldView->IsTransitioning()) Ref(_oldView->GetTransition())->SpeedFinish();

  if (_type == TransitionType::Fade) {
    _initialization = Window::RunCoroutine(InitFade());
  } else if (_type == TransitionType::PageTurn || _type == TransitionType::PageTurnBack) {
    _initialization = Window::RunCoroutine(InitPageTurn(_type == TransitionType::PageTurn));
  }
}

// The effect lasts as long as the sound, which must not be null.
void Transition::Init(View& view, Ref<View> oldView, TransitionType type, Ref<Sound> sound) {
  Init(view, std::move(oldView), type, sound->Duration());
  _sound = std::move(sound);
}

void Transition::Start() {
  const auto view = _view.Live();
  if (!view) return;
  _started = true;
  if (_sound) _sound->Play();

  // Remembers whether the mouse has to be given back at the end. A view that was already ignoring
  // it stays that way, except after a fade, which always gives it back.
  _wantedClicks = !view->IgnoreMouse() || _type == TransitionType::Fade;
  if (_wantedClicks) view->SetIgnoreMouse(true);
  if (_oldView) {
    _oldView->SetIgnoreMouse(true);
    _oldView->SetZ(view->Z() - 1);
  }
  // The effects expect the view at its real scale; those that grow it shrink it again themselves.
  view->SetScale(_viewScale);
  PlayEffect(*view);
}

void Transition::PlayEffect(View& view) {
  using enum TransitionType;
  const double width = view.Width();
  const double height = view.Height();
  const Point middle(width / 2, height / 2);
  // With a width of 800 and bounds that begin at 0 the views are 799 apart, so they overlap by 1;
  // bounds that begin at 50 give 749.
  const double pushX = width - view.GetWindow()->TransitionBounds().X - Overlap;
  const double pushY = height - Overlap;

  switch (_type) {
    case BoxOut:
      return Reveal(view, {middle.X, middle.Y, Slit, Slit});
    case HorizontalOut:
      return Reveal(view, {0, middle.Y, width, Slit});
    case VerticalOut:
      return Reveal(view, {middle.X, 0, Slit, height});
    case LeftSlide:
      return Slide(view, {width, 0});
    case RightSlide:
      return Slide(view, {-width, 0});
    case UpSlide:
      return Slide(view, {0, height});
    case DownSlide:
      return Slide(view, {0, -height});
    case LeftPush:
      return Push(view, {pushX, 0});
    case RightPush:
      return Push(view, {-pushX, 0});
    case UpPush:
      return Push(view, {0, pushY});
    case DownPush:
      return Push(view, {0, -pushY});
    case BoxGrow:
      return Grow(view, ScaleType::ScaleXy, middle);
    case LeftStretch:
      return Grow(view, ScaleType::ScaleX, Point::Zero);
    case RightStretch:
      return Grow(view, ScaleType::ScaleX, {width, 0});
    case UpStretch:
      return Grow(view, ScaleType::ScaleY, {0, height});
    case DownStretch:
      return Grow(view, ScaleType::ScaleY, Point::Zero);
    case HorizontalGrow:
      return Grow(view, ScaleType::ScaleY, middle);
    case VerticalGrow:
      return Grow(view, ScaleType::ScaleX, middle);
    case LeftSpin:
      return Spin(view, HalfTurn);
    case RightSpin:
      return Spin(view, -HalfTurn);
    case TransitionType::PageTurn:
    case PageTurnBack:
      // `this->` is needed because `using enum` makes a plain `PageTurn` mean the enumerator here.
      return this->PageTurn();
    case Fade:
      // The old picture fades from 1 to 0 above the new view, so it must have been taken before
      // the start.
      return PlayMain(Make<SpriteOpacityAnimation>(*_oldGrab, _duration, 0, 1));
    // An effect without an animation completes at once, so the new view still gets its place and
    // the old one is purged.
    default:
      Error::WriteLine("transition not handled: {}",
                       _type == Normal ? "Normal" : std::to_string(static_cast<int>(_type)));
      return OnTransitionCompleted();
  }
}

void Transition::Reveal(View& view, const Rect& from) {
  PlayMain(Make<ClipViewAnimation>(view, _duration, Rect(view.GetSize()), from));
}

// The target comes before the starting point: the view begins at the offset and ends at its own
// location.
void Transition::Slide(View& view, Point offset) {
  PlayMain(Make<PositionAnimation>(view, _duration, view.Location(), view.Location() + offset));
}

// Both views travel the same way by the same distance. For an offset of 799 the new one goes from
// 799 to 0 and the old one from 0 to -799. Only the new view's animation ends the transition.
void Transition::Push(View& view, Point offset) {
  Slide(view, offset);
  if (_oldView) Play(Make<PositionAnimation>(*_oldView, _duration, _oldView->Location() - offset));
}

void Transition::Grow(View& view, ScaleType axes, Point center) {
  view.SetScaleCenter(center);
  PlayMain(Make<ScaleAnimation>(view, axes, _duration, _viewScale, AlmostZero));
}

// The pivot is set before `RotateCenter` is read, so that turning and growing share one centre.
// The growing animation is the one that reports completion.
void Transition::Spin(View& view, double fromDegrees) {
  view.SetRotatePivot(BoundsJustify::MiddleCenter);
  Play(Make<RotationAnimation>(view, _duration, 0, fromDegrees));
  Grow(view, ScaleType::ScaleXy, view.RotateCenter());
}

// The animation is listed before it begins, so one that completed inside `Begin` would not be
// added after the list was cleared.
void Transition::Play(const Ref<Animation>& animation) {
  _animations.push_back(animation);
  animation->Begin();
}

void Transition::PlayMain(const Ref<Animation>& animation) {
  animation->Completed.Add(this, &Transition::OnTransitionCompleted);
  Play(animation);
}

// A started transition with no animations also counts as stalled, because `all_of` is true for an
// empty list.
bool Transition::IsStalled() const {
  return _started && !_finished && std::ranges::all_of(_animations, [](const auto& animation) {
           return animation->IsOver();
         });
}

void Transition::SpeedFinish() {
  if (std::exchange(_speedFinish, true)) return;
  if (const auto view = _view.Live()) view->StopAnimations();
  CompleteAnimations();
}

// The list is moved out first, because `OnComplete` can lead to `OnTransitionCompleted`, which
// clears `_animations` and would break the loop.
void Transition::CompleteAnimations() {
  for (const auto& animation : std::exchange(_animations, {})) {
    animation->Stop();
    animation->OnComplete();
  }
}

void Transition::Purge() {
  _initialization.Stop();
  _isInitializing = false;
  if (_finished) return;
  // Before the start the view is still at `AlmostZero`, and nothing further down restores its
  // scale.
  if (const auto view = _view.Live(); view && !_started) view->SetScale(_viewScale);
  CompleteAnimations();
  // Covers the cases where no main animation reported completion; if one did, the `_finished`
  // check makes this call do nothing.
  OnTransitionCompleted();
}

void Transition::PurgeOldView() {
  const auto oldView = std::exchange(_oldView, {});
  if (oldView && !oldView->Destroyed()) oldView->Purge();
}

// The flag is set before anything is purged, so a nested call returns at once. The pictures and
// the old view are purged even when the new view is already gone.
void Transition::OnTransitionCompleted() {
  if (std::exchange(_finished, true)) return;
  _animations.clear();
  if (const auto view = _view.Live()) {
    if (_wantedClicks) view->SetIgnoreMouse(false);
    view->Place(_end.X, _end.Y, _viewZ);
  }
  if (const auto grab = std::exchange(_oldGrab, {})) grab->Purge();
  if (const auto turn = std::exchange(_turn, {})) turn->Purge();
  PurgeOldView();
}

}  // namespace Quendry
