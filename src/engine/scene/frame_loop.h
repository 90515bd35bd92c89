#pragma once

#include <memory>
#include <vector>

#include "engine/geometry.h"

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

  /// True when something is going on that wants the next frame soon: input, a busy service, a
  /// routine or a change on screen.
  bool RunFrame();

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
