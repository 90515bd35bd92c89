#pragma once

namespace Engine {

/// A service that needs a turn at the start of every frame, when the clock has been set and before
/// any node is called. It is polled for as long as it exists, oldest service first.
class PolledService {
 public:
  PolledService(const PolledService&) = delete;
  PolledService& operator=(const PolledService&) = delete;

  /// Polls every service, guarded. True when any of them is busy.
  static bool PollAll();

 protected:
  PolledService();
  virtual ~PolledService();

  /// Returns true while work is under way, which keeps frames coming at the full rate. Otherwise
  /// they slow down on a still screen, but never stop.
  virtual bool Poll() = 0;
};

}  // namespace Engine
