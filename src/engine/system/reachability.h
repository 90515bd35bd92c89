#pragma once

#include <optional>

namespace Engine {

/// Whether the server can be tried: a network interface other than the loopback is up and has an
/// address, or the server is on this machine. Nothing is sent, and the answer comes at once.
bool IsInternetReachable();

/// For tests: fixes the answer. None goes back to asking the system.
void SetInternetReachable(std::optional<bool> reachable);

}  // namespace Engine
