#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/time_span.h"

namespace Engine {

class Scene;
class SdlHost;

/// Lets a program that measures the desktop run watch it from outside the frames.
struct DesktopProbe {
  /// Makes the window in place of a plain `SdlHost`.
  std::function<std::unique_ptr<SdlHost>(const std::string& title)> makeHost;
  /// Called after each frame with the time that the frame took; false ends the run.
  std::function<bool(Base::TimeSpan frameTime)> afterFrame;
};

/// Opens a window, lets `populate` put the application on the scene's root, and runs frames until
/// the window is closed or SIGTERM or SIGINT arrives. Returns the exit code for `main`.
///
/// Without a display or a content folder, or while another copy runs on the same data folder, it
/// prints one line to the standard error and returns a code other than 0.
int RunOnDesktop(const std::string& title, const std::function<void(Scene&)>& populate,
                 const DesktopProbe& probe = {});

}  // namespace Engine
