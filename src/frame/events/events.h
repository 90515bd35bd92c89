#pragma once

#include <cstdint>

#include "base/object.h"
#include "base/time_span.h"
#include "frame/events/command_info.h"
#include "frame/events/key_info.h"

namespace Quendry {

class NativeSprite;
class TextResource;
enum class LanguageId;
enum class SoundType;

/// Something that waits in the event manager's queue. It is stamped with the window clock.
class BaseEvent : public Object {
 public:
  void Init();

  /// True once its delay has passed; at once without a delay.
  virtual bool IsReadyToHandle() const;

  TimeSpan When;
  TimeSpan DelayBeforeHandling;
};

class CommandEvent : public BaseEvent {
 public:
  /// Throws `std::invalid_argument` for a null command.
  void Init(CommandInfo command, TimeSpan delay = {});

  CommandInfo Command;
};

class KeyEvent : public BaseEvent {
 public:
  void Init(KeyInfo key);

  KeyInfo Key;
};

class KeyDownEvent : public KeyEvent {
 public:
  void Init(KeyInfo key, bool isRepeat = false);

  /// True for the automatic repeats of a held key.
  bool IsRepeat = false;
};

class KeyUpEvent : public KeyEvent {};

struct LanguageChangeInfo {
  LanguageId Language;
};

class LanguageEvent : public BaseEvent {
 public:
  void Init(LanguageChangeInfo info);

  LanguageChangeInfo Info{};
};

/// A sprite's move has ended.
class MoveEvent : public BaseEvent {
 public:
  void Init(Ref<NativeSprite> sprite);

  Ref<NativeSprite> Sprite;
};

class SoundEvent : public BaseEvent {
 public:
  /// Throws `std::invalid_argument` without a caption.
  void Init(Ref<TextResource> caption, SoundType type, std::int64_t length);

  Ref<TextResource> Caption;
  SoundType Type{};
  std::int64_t Length = 0;
  /// The event that follows when the sound has ended.
  Ref<SoundEvent> Finished;
};

/// Selects a class of events. The mouse kinds and `KeyPress` select none: those are never queued.
enum class EventType {
  MouseMove,
  MouseDown,
  MouseUp,
  KeyDown,
  KeyUp,
  KeyPress,
  MoveEnd,
  SoundOut,
  Command,
};

}  // namespace Quendry
