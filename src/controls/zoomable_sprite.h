#pragma once

#include <optional>
#include <span>

#include "controls/native_control.h"
#include "engine/geometry.h"

namespace Engine {
class ScrollView;
}

namespace Quendry {

/// Shows one picture in a fixed rectangle, in which it can be scrolled and, by a pinch or by its
/// owner, zoomed: from showing all of it to twice what fills the rectangle, or its natural size.
class ZoomableSprite : public NativeControl {
 public:
  static constexpr double ScrollWidth = 20;
  static constexpr double MaxZoom = 2;

  /// Starts at the zoom for `Fit` or `Fill`, and for any other at the natural size. A missing
  /// picture is logged and leaves it gray.
  void Init(View& owner, const Ref<SpriteResource>& resource, double width, double height,
            BoundsFit initialFit);

  /// 0 for fewer than two.
  static double MeasureDistanceBetweenTouches(std::span<const Engine::Vector2> touches);

  /// 1 is the natural size. It is kept within the limits; a change within a thousandth is ignored.
  double ZoomLevel() const { return _zoomLevel; }
  void SetZoomLevel(double zoom);
  bool AtMaxZoom() const { return _zoomLevel >= _maxZoom; }
  bool AtMinZoom() const { return _zoomLevel <= _minZoom; }
  /// Queued on the owner after each change, the first included.
  const CommandInfo& ZoomChangedCommand() const { return _zoomChangedCommand; }

  /// Shows another picture in the first one's place, at the same zoom.
  void SetResource(const Ref<SpriteResource>& spriteResource) override;
  void Update() override;

 private:
  struct PinchInfo {
    double Distance;
    double Scale;
  };

  void AddScrollView();
  void UpdatePinch();

  Weak<Engine::ScrollView> _scrollView;
  Weak<Engine::ImageGraphic> _picture;
  CommandInfo _zoomChangedCommand = CommandInfo::New();
  std::optional<PinchInfo> _pinch;
  Size _imageSize;
  double _zoomLevel = 0;
  double _minZoom = 1;
  double _maxZoom = 1;
};

}  // namespace Quendry
