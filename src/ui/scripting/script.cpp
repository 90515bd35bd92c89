/*
 * Steps through a list of scriptables, with `_position` set only while the script runs. `Start`
 * registers for the heartbeat and enters the first step; `PeriodicAction` asks that step whether
 * it has finished and moves on through `GoTo`, which past the end unregisters and queues the
 * finish command.
 */
#include "ui/scripting/script.h"

#include <stdexcept>
#include <utility>

#include "frame/events/event_manager.h"
#include "frame/window/window.h"
#include "ui/scripting/script_steps.h"

namespace Quendry {

void Script::Init() {
  _eventManager = Window::MainWindow()->GetEventManager();
}

void Script::Init(const Ref<IScriptable>& step) {
  Init();
  Add(step);
}

void Script::Init(const std::vector<Ref<IScriptable>>& steps) {
  Init();
  Add(steps);
}

void Script::Init(const Script& script) {
  Init(script._steps);
}

// The other `Add` overloads all end here, so the check for a running script covers them too.
void Script::Add(const Ref<IScriptable>& step) {
  if (step && !_position) _steps.push_back(step);
}

void Script::Add(const std::vector<Ref<IScriptable>>& steps) {
  // Copied, because they may be this script's own.
  for (const auto& step : std::vector(steps)) Add(step);
}

void Script::Add(const Script& script) {
  Add(script._steps);
}

void Script::Add(View& owner, const Ref<SoundResource>& sound) {
  Add(Make<ScriptSound>(owner, sound));
}

void Script::Add(View& owner, const std::vector<Ref<SoundResource>>& sounds) {
  for (const auto& sound : sounds) Add(owner, sound);
}

void Script::Add(TimeSpan delay) {
  Add(Make<ScriptDelay>(delay));
}

void Script::Add(const CommandInfo& command) {
  Add(Make<ScriptCommand>(command));
}

Ref<IScriptable> Script::Item(int index) const {
  if (index < 0) throw std::invalid_argument("A script has no step before its first");
  return index < Count() ? _steps[index] : nullptr;
}

void Script::Start(CommandInfo finish) {
  Stop();
  _finishCommand = std::move(finish);
  // Linked before `GoTo`, which for an empty script finishes at once and removes the link again.
  _eventManager->AddLink(this);
  GoTo(0);
}

void Script::Stop() {
  _paused = false;
  // `_position` is emptied before the step's `Stop` runs, so the script already counts as stopped
  // by then.
  if (const auto position = std::exchange(_position, {})) Item(*position)->Stop();
}

void Script::Clear() {
  Stop();
  _steps.clear();
  _finishCommand = {};
}

void Script::PeriodicAction() {
  if (_position && !_paused && Item(*_position)->IsFinished()) GoTo(*_position + 1);
}

void Script::GoTo(int position) {
  if (const auto step = Item(position)) {
    // Set before the step starts, so that a step which stops this script from its own `Start`
    // finds it running.
    _position = position;
    step->Start();
    return;
  }
  _position.reset();
  _eventManager->RemoveLink(this);
  if (const CommandInfo finish = std::exchange(_finishCommand, {})) {
    _eventManager->QueueEvent(Make<CommandEvent>(finish));
  }
}

}  // namespace Quendry
