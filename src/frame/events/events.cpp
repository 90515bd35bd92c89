#include "frame/events/events.h"

#include <stdexcept>

#include "frame/window/window.h"

namespace Quendry {

void BaseEvent::Init() {
  When = Window::Now();
}

bool BaseEvent::IsReadyToHandle() const {
  return DelayBeforeHandling == TimeSpan() || Window::Now() - When >= DelayBeforeHandling;
}

void CommandEvent::Init(CommandInfo command, TimeSpan delay) {
  if (!command) throw std::invalid_argument("command");
  BaseEvent::Init();
  Command = std::move(command);
  DelayBeforeHandling = delay;
}

void KeyEvent::Init(KeyInfo key) {
  BaseEvent::Init();
  Key = key;
}

void KeyDownEvent::Init(KeyInfo key, bool isRepeat) {
  KeyEvent::Init(key);
  IsRepeat = isRepeat;
}

void LanguageEvent::Init(LanguageChangeInfo info) {
  BaseEvent::Init();
  Info = info;
}

void MoveEvent::Init(Ref<NativeSprite> sprite) {
  BaseEvent::Init();
  Sprite = std::move(sprite);
}

void SoundEvent::Init(Ref<TextResource> caption, SoundType type, std::int64_t length) {
  if (!caption) throw std::invalid_argument("caption");
  BaseEvent::Init();
  Caption = std::move(caption);
  Type = type;
  Length = length;
}

}  // namespace Quendry
