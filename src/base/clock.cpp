#include "base/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace Base::Clock {
namespace {

struct State {
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  std::atomic<bool> isVirtual = false;
  std::atomic<TimeSpan> virtualElapsed;
  DateTime virtualStart;
  TimeSpan frameTime;
};

State& TheState() {
  static State state;
  return state;
}

TimeSpan ToTimeSpan(std::chrono::nanoseconds duration) {
  return TimeSpan::FromTicks(duration.count() / 100);
}

}  // namespace

TimeSpan Elapsed() {
  const State& state = TheState();
  if (state.isVirtual) return state.virtualElapsed;
  return ToTimeSpan(std::chrono::steady_clock::now() - state.start);
}

TimeSpan FrameTime() {
  return TheState().frameTime;
}

TimeSpan BeginFrame() {
  TimeSpan& frameTime = TheState().frameTime;
  frameTime = std::max(TimeSpan::FromMilliseconds(Elapsed().TotalMilliseconds()),
                       frameTime + TimeSpan::FromMilliseconds(1));
  return frameTime;
}

DateTime UtcNow() {
  if (IsVirtual()) return TheState().virtualStart + Elapsed();
  return DateTime::FromUnixTime(ToTimeSpan(std::chrono::system_clock::now().time_since_epoch()));
}

void UseVirtual(DateTime now) {
  State& state = TheState();
  state.virtualElapsed = TimeSpan();
  state.frameTime = TimeSpan();
  state.isVirtual = true;
  SetVirtualDate(now);
}

void UseReal() {
  TheState().isVirtual = false;
  TheState().frameTime = TimeSpan();
}

bool IsVirtual() {
  return TheState().isVirtual;
}

void Advance(TimeSpan span) {
  TheState().virtualElapsed = TheState().virtualElapsed.load() + span;
}

void SetVirtualDate(DateTime now) {
  TheState().virtualStart = now.ToUniversalTime() - TheState().virtualElapsed.load();
}

}  // namespace Base::Clock
