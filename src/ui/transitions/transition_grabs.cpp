// The effects that work with pictures of the screen: the fade and the page turn.

#include "base/numbers.h"
#include "engine/scene/scene.h"
#include "frame/window/window.h"
#include "resources/sprite_resource.h"
#include "ui/elements/sprite.h"
#include "ui/transitions/transition.h"
#include "ui/transitions/transition_turn_view.h"

namespace Quendry {
namespace {

/// How far above the old view a turning page starts.
constexpr int TurnViewLift = 3;

// The capture holds what the scene shows at the moment of the call, so the order of grabs and
// visibility changes decides which view is in the picture.
Ref<SpriteResource> Grab(const Engine::PixelBox& area, std::string_view name) {
  return Make<SpriteResource>(Engine::Scene::Current().Capture(area), name);
}

}  // namespace

// Shared first step of both effects. The wait also ends when the new view is gone, so callers must
// lock `_view` again and test it afterwards.
Routine Transition::WaitForLoadedFrame() {
  _isInitializing = true;
  co_await WaitUntil([this] { return !_view.Live() || _view->IsLoaded(); });
  co_await EndOfFrame();

  // A page that is still turning on the old screen must not be in the picture.
  const Ref<Transition> previous = _oldView ? _oldView->GetTransition() : nullptr;
  if (previous && previous->Started()) previous->Purge();
}

Routine Transition::InitFade() {
  co_await WaitForLoadedFrame();
  const auto view = _view.Live();
  const auto window = view ? view->GetWindow() : nullptr;
  if (!window) co_return;

  const Rect screen = window->TransitionBounds();
  const auto picture = Make<SpriteResource>(Engine::Scene::Current().Capture(), "FadeScreenGrab");
  _oldGrab = Make<Sprite>(*view, picture);
  // The sprite is a child of the view and is placed relative to it. Taking off the view's absolute
  // position makes the picture cover the screen: with the view at x 100, a screen starting at 0 is
  // placed at -100.
  _oldGrab->SetBounds(screen.OffsetRect(-view->AbsoluteX(), -view->AbsoluteY()));
  _oldGrab->SetZ(Sprite::TopMost);

  // Only now may the new view appear; shown before the capture, it would be in the picture of the
  // old screen.
  view->SetVisible(true);
  view->SetScale(_viewScale);
  PurgeOldView();
  _isInitializing = false;
}

Routine Transition::InitPageTurn(bool forward) {
  co_await WaitForLoadedFrame();
  const auto view = _view.Live();
  const auto window = view ? view->GetWindow() : nullptr;
  if (!window) co_return;

  const double scale = Window::GlobalScale();
  const double screenX = window->TransitionBounds().X;
  // Captures are measured in pixels, hence the scale. With scale 2, a view 400 wide at x 110 and a
  // screen starting at 10, the left half starts at pixel 200 and is 400 wide.
  const Engine::PixelBox left{
      RoundToInt(scale * (view->AbsoluteX() - screenX)), RoundToInt(scale * view->AbsoluteY()),
      RoundToInt(scale * view->Width() / 2), RoundToInt(scale * view->Height())};
  // Starts at the rounded end of the left half, so rounding can leave neither a gap nor an overlap
  // at the spine.
  const Engine::PixelBox right{left.Right(), left.y, left.width, left.height};

  // Both old halves must be taken before the views change places below.
  TransitionTurnView::Pictures pictures{Grab(left, "leftOld"), Grab(right, "rightOld")};
  const int z = (_oldView ? _oldView->Z() : view->Z()) + TurnViewLift;
  if (_oldView) _oldView->SetVisible(false);
  view->SetVisible(true);
  view->SetScale(_viewScale);
  // A page turned forward comes to lie on the left, so its back carries the new left half; going
  // backward it is the right half.
  pictures.NewBack = Grab(forward ? left : right, "backNew");

  Ref<IViewContainer> container = view->Owner();
  if (!container) container = window;
  _turn = Make<TransitionTurnView>(*this, forward, *container, pictures, view->Bounds(), z);
  PurgeOldView();
  _isInitializing = false;
}

// Plays the first half, up to the spine; `PageTurn2` follows on completion. `InitPageTurn` must
// have made `_turn`, which `MakeHalfTurn` dereferences.
void Transition::PageTurn() {
  const double start = _type == TransitionType::PageTurn ? TransitionTurnView::FlatRight
                                                         : TransitionTurnView::FlatLeft;
  const auto rise = MakeHalfTurn(TransitionTurnView::Upright, start);
  rise->Completed.Add(this, &Transition::PageTurn2);
  Play(rise);
}

void Transition::PageTurn2() {
  // The turn view may have been destroyed during the first half; the transition then ends here,
  // without a second one.
  if (!_turn || _turn->Destroyed()) {
    OnTransitionCompleted();
    return;
  }
  const double end = _type == TransitionType::PageTurn ? TransitionTurnView::FlatLeft
                                                       : TransitionTurnView::FlatRight;
  // The upright page is seen edge-on with no width, so the pictures are swapped unnoticed. From
  // here `SkewPage` moves the back.
  _turn->SetIsBackSide(true);
  _animations.clear();
  PlayMain(MakeHalfTurn(end, TransitionTurnView::Upright));
}

// Each half takes half the duration. Note the order of the arguments: the end angle comes before
// the start angle.
Ref<Animation> Transition::MakeHalfTurn(double toDegrees, double fromDegrees) const {
  const auto skew = [turn = _turn.Get()](double degrees) { turn->SkewPage(degrees); };
  return Make<StepAnimation>(*_turn, _duration * 0.5, skew, toDegrees, fromDegrees);
}

}  // namespace Quendry
