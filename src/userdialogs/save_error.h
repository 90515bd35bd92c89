#pragma once

#include <string>

namespace Quendry {

class Window;

/// Tells the teacher that a change could not be stored, and logs "<subject> Save Error" with the
/// reason.
void ShowSaveError(Window& window, const std::string& subject, const std::string& reason);

}  // namespace Quendry
