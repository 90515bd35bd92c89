#include "ui/transitions/transition_turn_view.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "engine/image/texture.h"
#include "frame/utils/number_utils.h"
#include "resources/sprite_resource.h"
#include "ui/elements/sprite.h"
#include "ui/transitions/transition.h"

namespace Quendry {
namespace {

constexpr double MaxHeadroom = 100;
/// By how much of its width the outer edge of an upright page is raised.
constexpr double UprightRise = 0.25;
constexpr double ShadowOpacityPerDegree = 2.0 / 255;
/// How far a turning page lies above the view's first z, beyond one for each degree of lift.
constexpr int TurningZ = 50;
constexpr int PageZ = 100;
constexpr int ShadowZ = 101;

/// Darkens from the page's outer edge to the spine, with a thin line at either end.
Ref<SpriteResource> ShadowPicture(double pageWidth) {
  constexpr Engine::Pixel Black{0, 0, 0, 255};
  constexpr Engine::Pixel White{255, 255, 255, 255};
  const auto texture = std::make_shared<Engine::Texture>(ToInt(pageWidth), 1);
  const int width = texture->Width();
  for (int x = 1; x < width; ++x) texture->SetPixel(x, 0, {.a = Color::ToByte(x / pageWidth)});
  texture->SetPixel(0, 0, Black);
  texture->SetPixel(width - 2, 0, White);
  texture->SetPixel(width - 1, 0, Black);
  return Make<SpriteResource>(texture, "shadow");
}

}  // namespace

void TransitionTurnView::Init(Transition& transition, bool forward, IViewContainer& container,
                              const Pictures& pictures, const Rect& area, int z) {
  SetTransitionOwner(transition);
  _offsetY = std::clamp(area.Y, 0.0, MaxHeadroom);
  _pageSize = {area.Width / 2, area.Height};
  _startZ = z;
  View::Init(container, Rect(area.X, area.Y - _offsetY, area.Width, area.Height + _offsetY));
  SetBackColor(Colors::Transparent);
  SetZ(z);
  SetIsLoaded(true);

  const double spine = _pageSize.Width;
  const auto left = AddHalf(pictures.OldLeft, 0, 0);
  const auto right = AddHalf(pictures.OldRight, spine, PageZ);
  _shadow = AddHalf(ShadowPicture(spine), spine, ShadowZ);
  _shadow->SetOpacity(0);
  _back = AddHalf(pictures.NewBack, forward ? spine : 0, PageZ);
  _back->SetVisible(false);
  _front = forward ? right : left;
  _turn = _front;
}

Ref<Transition> TransitionTurnView::TransitionOwner() const {
  return _transition.Lock();
}

void TransitionTurnView::SetTransitionOwner(Transition& transition) {
  _transition = &transition;
}

Ref<Sprite> TransitionTurnView::AddHalf(const Ref<SpriteResource>& picture, double x, int z) {
  auto half = Make<Sprite>(*this, picture);
  half->SetSize(_pageSize);
  half->Place(x, _offsetY, z);
  return half;
}

void TransitionTurnView::SetIsBackSide(bool back) {
  _turn->SetVisible(false);
  _turn = back ? _back : _front;
  _turn->SetVisible(true);
}

void TransitionTurnView::SkewPage(double degrees) {
  const bool overRightHalf = degrees >= Upright;
  const double lift = overRightHalf ? FlatRight - degrees : degrees - FlatLeft;
  SetZ(_startZ + TurningZ + ToInt(lift));
  _shadow->SetOpacity(lift * ShadowOpacityPerDegree);

  // The pictures are skewed about their middles, so they are moved to keep one edge on the spine.
  const double radians = NumberUtils::DegreesToRadians(lift);
  const double narrowing = std::cos(radians);
  const double slope = UprightRise * std::sin(radians);
  const double outward = overRightHalf ? 1 : -1;
  const double width = _pageSize.Width;
  const Point location(width / 2 * (1 + outward * narrowing), _offsetY - slope * width / 2);
  const Engine::Affine skew{.xx = narrowing, .yx = -outward * slope};

  _turn->SetLocation(location);
  _turn->Skew(skew);
  _shadow->SetLocation(location);
  _shadow->Skew(skew * Engine::Affine::Scaling({-outward, 1}));
}

}  // namespace Quendry
