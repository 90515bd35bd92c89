#pragma once

namespace Quendry {
class Window;
}

/// What the controls need to know of the current user's settings.
namespace Quendry::ControlPreferences {

bool IsScanningOn(const Window& window);
/// Whether a button under a resting pointer says its name. Never while scanning is on.
bool SpeaksOnHover(const Window& window);
bool UsesVirtualKeyboard(const Window& window);

}  // namespace Quendry::ControlPreferences
