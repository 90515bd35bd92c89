/*
 * Implements the steps that a `Script` starts, polls with `IsFinished` and may stop midway. A
 * sound or an animation is finished when it is over and a delay when its deadline has passed,
 * while a command or handler only acts in `Start`.
 */
#include "ui/scripting/script_steps.h"

#include <utility>

#include "frame/window/window.h"
#include "resources/media/sound.h"
#include "ui/animations/animation.h"
#include "ui/views/view.h"

namespace Quendry {

void ScriptSound::Init(View& owner, Ref<SoundResource> resource, std::optional<Range> timeCode) {
  _owner = &owner;
  _resource = std::move(resource);
  _timeCode = timeCode;
}

void ScriptSound::Start() {
  Stop();
  const auto owner = _owner.Live();
  if (!owner) return;
  const auto sound = Make<Sound>(*owner, _resource);
  _sound = sound;
  if (_timeCode) {
    sound->Play(_timeCode->AudioStart, _timeCode->AudioEnd);
  } else {
    sound->Play();
  }
}

void ScriptSound::Stop() {
  if (const auto sound = std::exchange(_sound, {}).Live()) {
    sound->Stop();
    sound->Purge();
  }
}

bool ScriptSound::IsFinished() {
  const auto sound = _sound.Live();
  if (sound && sound->IsPlaying()) return false;
  // Purges a sound that has played out, since `Script` does not stop a step that finished by
  // itself.
  Stop();
  return true;
}

void ScriptDelay::Start() {
  _timer = Window::Now() + Delay;
}

bool ScriptDelay::IsFinished() {
  // The deadline must be passed, not just reached: a delay of 2 seconds begun at 10 is unfinished
  // at 12 and finished after it.
  if (_timer && Window::Now() > *_timer) _timer.reset();
  return !_timer;
}

void ScriptCommand::Start() {
  Window::MainWindow()->QueueCommand(Command);
}

void ScriptEvent::Start() {
  if (Handler) Handler();
}

void ScriptAnimation::Start() {
  if (_animation) _animation->Begin();
}

void ScriptAnimation::Stop() {
  if (_animation) _animation->Stop();
}

bool ScriptAnimation::IsFinished() {
  return !_animation || _animation->IsOver();
}

}  // namespace Quendry
