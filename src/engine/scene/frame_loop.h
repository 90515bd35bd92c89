#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/time_span.h"
#include "engine/geometry.h"

namespace Engine {

class Host;
class PointerRouter;
class Scene;

/// What a frame tells the host about the frames after it.
struct FrameOutcome {
  /// Input, a busy service or a routine is under way, and wants the next frames soon.
  bool working = false;
  /// Pixels changed, perhaps in the course of an animation.
  bool drawn = false;
  /// The earliest frame time at which a frame was asked for with `Scene::RequestFrameAt`.
  std::optional<TimeSpan> wanted;
};

/// Runs the frames of a scene. A frame is, in this order: clock and input, polled services, start
/// calls, pointer events, updates, routines, late updates, layout, drawing, routines that wait for
/// the end of the frame, presenting, and the destruction of marked nodes.
class FrameLoop {
 public:
  FrameLoop(Scene& scene, Host& host);
  ~FrameLoop();

  FrameOutcome RunFrame();

  /// Disables the root's behaviours while everything is still whole, stops all routines, and
  /// destroys every node.
  void Shutdown();

 private:
  /// Gives the rectangles that were redrawn.
  std::vector<PixelBox> Draw();

  Scene& _scene;
  Host& _host;
  std::unique_ptr<PointerRouter> _pointer;
};

}  // namespace Engine
