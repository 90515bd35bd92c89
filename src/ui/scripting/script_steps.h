#pragma once

#include <functional>
#include <optional>

#include "base/time_span.h"
#include "frame/events/command_info.h"
#include "ui/scripting/scriptable.h"

namespace Quendry {

class Animation;
class Sound;
class SoundResource;
class View;

/// Plays a sound, or a range of it, in a view. Once the view is purged it plays nothing.
class ScriptSound : public Object, public IScriptable {
 public:
  /// In seconds.
  struct Range {
    double AudioStart = 0;
    double AudioEnd = 0;
  };

  void Init(View& owner, Ref<SoundResource> resource, std::optional<Range> timeCode = {});

  const Ref<SoundResource>& GetSoundResource() const { return _resource; }
  const std::optional<Range>& GetTimeCode() const { return _timeCode; }

  void Start() override;
  void Stop() override;
  bool IsFinished() override;

 private:
  Weak<View> _owner;
  Ref<SoundResource> _resource;
  std::optional<Range> _timeCode;
  Weak<Sound> _sound;
};

class ScriptDelay : public Object, public IScriptable {
 public:
  void Init(TimeSpan delay) { Delay = delay; }

  void Start() override;
  void Stop() override { _timer.reset(); }
  bool IsFinished() override;

  TimeSpan Delay;

 private:
  std::optional<TimeSpan> _timer;
};

/// Queues a command on the main window.
class ScriptCommand : public ImmediateScript {
 public:
  void Init(CommandInfo command) { Command = std::move(command); }
  void Start() override;

  CommandInfo Command;
};

/// Calls a function, which must hold objects by `Weak`.
class ScriptEvent : public ImmediateScript {
 public:
  void Init(std::function<void()> handler) { Handler = std::move(handler); }
  void Start() override;

  std::function<void()> Handler;
};

/// Runs an animation, which may be empty. It also ends when the animation's owner is purged.
class ScriptAnimation : public Object, public IScriptable {
 public:
  void Init(Ref<Animation> animation) { _animation = std::move(animation); }

  void Start() override;
  void Stop() override;
  bool IsFinished() override;

 private:
  Ref<Animation> _animation;
};

}  // namespace Quendry
