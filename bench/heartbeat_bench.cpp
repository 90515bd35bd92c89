/*
 * Times one heartbeat of the event manager with 500 linked handlers, first with no command waiting
 * and then with one that every handler declines.
 */
#include <benchmark/benchmark.h>

#include "frame/events/event_manager.h"
#include "support/test_app.h"

namespace Testing {
namespace {

constexpr int LinkedObjects = 500;

class Handler : public Object, public ICommandHandler, public IPeriodical {
 public:
  bool HandleCommand(const CommandInfo&) override { return false; }
  void PeriodicAction() override { benchmark::DoNotOptimize(this); }
};

/// The argument is the number of commands in each heartbeat, which nobody accepts.
void Heartbeat(benchmark::State& state) {
  TestApp app;
  EventManager& events = *app.GetWindow().GetEventManager();
  // Holds a reference to each handler until the loop has ended.
  std::vector<Ref<Handler>> handlers;
  for (int i = 0; i < LinkedObjects; ++i) events.AddLink(handlers.emplace_back(Make<Handler>()));

  const CommandInfo command = CommandInfo::New();
  for (auto _ : state) {
    for (int i = 0; i < state.range(); ++i) app.GetWindow().QueueCommand(command);
    events.OnHeartbeat();
    // Drops this round's commands, so that each heartbeat starts from the same queue length.
    app.ForgetCommands();
  }
}
BENCHMARK(Heartbeat)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Testing
