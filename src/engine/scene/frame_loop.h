#pragma once

#include <memory>

#include "base/time_span.h"

namespace Engine {

class Host;
class PointerRouter;
class Scene;

/// Runs the frames of a scene. A frame is, in this order: clock and input, polled services, start
/// calls, pointer events, updates, routines, late updates, layout, drawing, routines that wait for
/// the end of the frame, presenting, and the destruction of marked nodes.
class FrameLoop {
 public:
  FrameLoop(Scene& scene, Host& host);
  ~FrameLoop();

  /// Runs one frame at the given time since the start. True when something is going on that wants
  /// the next frame soon: input, a busy service or a change on screen.
  bool RunFrame(TimeSpan now);

  /// Disables the root's behaviours while everything is still whole, stops all routines, and
  /// destroys every node.
  void Shutdown();

 private:
  bool Draw();

  Scene& _scene;
  Host& _host;
  std::unique_ptr<PointerRouter> _pointer;
};

}  // namespace Engine
