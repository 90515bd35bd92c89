/*
 * Shows a picture in a scroll view and zooms it with a two-finger pinch. Init builds the scroll
 * view, sets the picture and then measures it to find the zoom limits. Update runs UpdatePinch,
 * and changes of zoom go through SetZoomLevel, which keeps them within the limits, resizes the
 * content and queues the zoom command.
 */
#include "controls/zoomable_sprite.h"

#include <algorithm>

#include "base/numbers.h"
#include "controls/first_picture.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/scroll_view.h"
#include "frame/window/window.h"
#include "resources/embedded.h"
#include "ui/values/engine_values.h"

namespace Quendry {
namespace {

double FitFactor(double room, double extent) {
  // An extent of zero gets a factor of 1 instead of a division by zero.
  return extent > 0 ? room / extent : 1;
}

int Thousandths(double zoom) {
  return ToInt(zoom * 1000);
}

void ShowFirstPicture(Engine::ImageGraphic& image, const Ref<SpriteResource>& resource) {
  const TexturePtr picture = FirstPicture(resource);
  image.SetTexture(picture);
  image.SetColor(ToNative(picture ? Colors::White : Colors::Transparent));
}

}  // namespace

void ZoomableSprite::Init(View& owner, const Ref<SpriteResource>& resource, double width,
                          double height, BoundsFit initialFit) {
  NativeControl::Init(owner, CreateImage());
  SetSize({width, height});
  SetBackColor(Colors::Gray);
  AddScrollView();
  SetResource(resource);

  _imageSize = ToSize(_picture->NaturalSize());
  // A picture of 1600 by 600 in a view of 800 by 600 has the factors 0.5 and 1: at 0.5 all of it
  // shows, and at 1 it covers the view.
  const auto [fit, fill] =
      std::minmax({FitFactor(width, _imageSize.Width), FitFactor(height, _imageSize.Height)});
  _minZoom = fit;
  // At least 1, so that a large picture can be seen at its natural size.
  _maxZoom = std::max(MaxZoom * fill, 1.0);
  if (initialFit == BoundsFit::Fit) {
    SetZoomLevel(fit);
  } else {
    SetZoomLevel(initialFit == BoundsFit::Fill ? fill : 1);
  }
}

void ZoomableSprite::AddScrollView() {
  const auto picture = Engine::MakeOnNewNode<Engine::ImageGraphic>("Content");
  picture->SetPreservesAspect(true);
  _picture = picture;

  _scrollView = Engine::ScrollView::AddTo(SceneObject());
  _scrollView->SetBarSize(ScrollWidth);
  _scrollView->SetCentersContent(true);
  _scrollView->SetContent(picture->GetNode());
  for (const Engine::Axis axis : {Engine::Axis::Horizontal, Engine::Axis::Vertical}) {
    Engine::Scrollbar& bar = _scrollView->Bar(axis);
    ShowFirstPicture(bar.Handle(), Embedded::GetEmbeddedSprite("box1.png"));
    ShowFirstPicture(bar.Track(), Embedded::GetEmbeddedSprite("box2.png"));
  }
}

double ZoomableSprite::MeasureDistanceBetweenTouches(std::span<const Engine::Vector2> touches) {
  return touches.size() < 2 ? 0 : (touches[1] - touches[0]).Length();
}

void ZoomableSprite::SetZoomLevel(double zoom) {
  const double old = std::exchange(_zoomLevel, std::clamp(zoom, _minZoom, _maxZoom));
  const Ref<Engine::ImageGraphic> picture = _picture.Live();
  // The level is stored even when the change is too small to show: 1.2001 and 1.2002 both give
  // 1200, and nothing is resized.
  if (!picture || Thousandths(old) == Thousandths(_zoomLevel)) return;
  picture->GetNode()->SetSize(ToNative(_imageSize) * _zoomLevel);
  QueueOnOwner(_zoomChangedCommand);
}

void ZoomableSprite::SetResource(const Ref<SpriteResource>& spriteResource) {
  const Ref<Engine::ImageGraphic> picture = _picture.Live();
  if (picture) ShowFirstPicture(*picture, spriteResource);
}

void ZoomableSprite::Update() {
  UpdatePinch();
  NativeControl::Update();
}

void ZoomableSprite::UpdatePinch() {
  const std::vector<Engine::Vector2> touches = Engine::Scene::Current().GetInput().Touches();
  const Ref<Window> window = GetWindow();
  if (touches.size() != 2 || !window) {
    _pinch.reset();
    return;
  }

  const double distance = MeasureDistanceBetweenTouches(touches);
  if (_pinch) {
    // Reckoned from the start of the pinch, so errors do not add up: begun at zoom 1.5 and
    // distance 100, a distance of 200 asks for 3.
    SetZoomLevel(_pinch->Scale * distance / _pinch->Distance);
  } else if (distance > 0 && ActualBounds().Contains(window->GetLocation(touches.front()))) {
    // The distance is above 0 here, as later frames divide by it. Only the first touch has to be
    // inside the control.
    _pinch = PinchInfo{distance, _zoomLevel};
  }
}

}  // namespace Quendry
