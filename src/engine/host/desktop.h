#pragma once

#include <functional>
#include <string>

namespace Engine {

class Scene;

/// Opens a window, lets `populate` put the application on the scene's root, and runs frames until
/// the window is closed or SIGTERM or SIGINT arrives. Returns the exit code for `main`.
///
/// Without a display or a content folder, or while another copy runs on the same data folder, it
/// prints one line to the standard error and returns a code other than 0.
int RunOnDesktop(const std::string& title, const std::function<void(Scene&)>& populate);

}  // namespace Engine
