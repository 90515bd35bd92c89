#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/time_span.h"
#include "frame/events/handlers.h"
#include "ui/scripting/scriptable.h"

namespace Quendry {

class EventManager;
class SoundResource;

/// Runs steps one after the other, each for at least one heartbeat, and then queues a command. It
/// runs only while somebody holds it.
class Script : public Object, public IPeriodical {
 public:
  /// Needs the main window.
  void Init();
  void Init(const Ref<IScriptable>& step);
  void Init(const std::vector<Ref<IScriptable>>& steps);
  void Init(const Script& script);

  /// These do nothing while the script runs. An empty step is left out.
  void Add(const Ref<IScriptable>& step);
  void Add(const std::vector<Ref<IScriptable>>& steps);
  void Add(const Script& script);
  void Add(View& owner, const Ref<SoundResource>& sound);
  void Add(View& owner, const std::vector<Ref<SoundResource>>& sounds);
  void Add(TimeSpan delay);
  void Add(const CommandInfo& command);

  int Count() const { return static_cast<int>(_steps.size()); }
  /// Empty beyond the last step. Throws `std::invalid_argument` for a negative index.
  Ref<IScriptable> Item(int index) const;
  const std::vector<Ref<IScriptable>>& List() const { return _steps; }

  /// From the first step, even when it is running. `finish` is queued after the last.
  void Start(CommandInfo finish = {});
  /// Stops the running step and ends a pause. Nothing is queued.
  void Stop();
  /// Stops, and forgets the steps.
  void Clear();

  /// While paused the running step goes on, but the next one does not start.
  bool Paused() const { return _paused; }
  void SetPaused(bool paused) { _paused = paused; }

  void PeriodicAction() override;
  std::string ToString() const { return "Script"; }

 private:
  /// Past the last step, finishes.
  void GoTo(int position);

  Weak<EventManager> _eventManager;
  std::vector<Ref<IScriptable>> _steps;
  std::optional<int> _position;
  CommandInfo _finishCommand;
  bool _paused = false;
};

}  // namespace Quendry
