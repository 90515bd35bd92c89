#include "frame/events/event_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

#include "base/log.h"
#include "frame/events/key_focus.h"
#include "frame/scanning/scan_manager.h"
#include "frame/scanning/scan_settings.h"
#include "frame/window/window.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

/// Fills in the roles that `object` plays. True when there is any.
template <class... Roles>
bool FindRoles(Object* object, std::tuple<Roles*...>& roles) {
  roles = {dynamic_cast<Roles*>(object)...};
  return (std::get<Roles*>(roles) || ...);
}

int HeightOf(const Weak<Object>& handler) {
  const Ref<NativeElement> element = handler.Live().As<NativeElement>();
  return element ? element->AbsoluteZ() : std::numeric_limits<int>::min();
}

std::string DescribeLink(const Ref<Object>& link) {
  if (!link) return "not alive";
  const Ref<NativeElement> element = link.As<NativeElement>();
  const Ref<View> owner = element ? element->Owner() : nullptr;
  const Object& object = *link;
  return fmt::format("{} ({})", TypeName(typeid(object)), owner ? owner->Name() : "");
}

}  // namespace

/// Calls `offer` for the objects in a role, in link order, until it answers true. Links made
/// meanwhile count from the next walk on.
template <class Role, class Offer>
void EventManager::OfferTo(Offer offer) {
  std::erase_if(_links, [](const Link& link) { return link.object.Expired(); });
  std::vector<std::pair<Ref<Object>, Role*>> handlers;
  for (const Link& link : _links) {
    Role* role = std::get<Role*>(link.roles);
    if (role) handlers.emplace_back(link.object.Lock(), role);
  }
  for (const auto& [object, role] : handlers) {
    if (!object->Destroyed() && offer(*role, *object)) return;
  }
}

template <class Role, class Tell>
void EventManager::TellAll(Tell tell) {
  OfferTo<Role>([&](Role& role, Object&) {
    tell(role);
    return false;
  });
}

void EventManager::Init(const Ref<Window>& window) {
  if (!window) throw std::invalid_argument("window");
  _window = window;
}

void EventManager::AddLink(const Ref<Object>& object) {
  Link link{object, object.Get(), {}};
  if (!FindRoles(object.Get(), link.roles)) return;
  RemoveLink(object);
  _links.push_back(std::move(link));
}

void EventManager::RemoveLink(const Ref<Object>& object) {
  std::erase_if(_links, [&](const Link& link) { return link.address == object.Get(); });
}

void EventManager::QueueEvent(Ref<BaseEvent> event) {
  if (event) _eventQueue.push_back(std::move(event));
}

void EventManager::FlushEvents() {
  _eventQueue.clear();
}

void EventManager::FlushEvents(EventType type) {
  std::erase_if(_eventQueue, [&](const Ref<BaseEvent>& event) { return IsEventType(event, type); });
}

void EventManager::RemoveCommand(const CommandInfo& command) {
  std::erase_if(_eventQueue, [&](const Ref<BaseEvent>& event) {
    const Ref<CommandEvent> queued = event.As<CommandEvent>();
    return queued && queued->Command == command;
  });
}

void EventManager::OnHeartbeat() {
  if (!_window->IsReady()) return;
  ProcessEvents();
  PeriodicActions();
}

void EventManager::ProcessEvents() {
  while (const Ref<BaseEvent> event = NextEvent()) Dispatch(event);
  RequestFrameWhenDue();
}

void EventManager::RequestFrameWhenDue() const {
  const TimeSpan now = Window::Now();
  std::optional<TimeSpan> due;
  for (const Ref<BaseEvent>& event : _eventQueue) {
    const TimeSpan at = event->When + event->DelayBeforeHandling;
    if (at > now) due = std::min(at, due.value_or(at));
  }
  if (due) Window::RequestFrameIn(*due - now);
}

void EventManager::PeriodicActions() {
  // One object that throws in every frame must not stop scanning or anybody else's timer.
  TellAll<IPeriodical>([](IPeriodical& object) { Guarded([&] { object.PeriodicAction(); }); });
}

void EventManager::ResizeMenuBar() {
  TellAll<IMenuBar>([](IMenuBar& bar) { bar.OnLayoutButtons(); });
}

Ref<BaseEvent> EventManager::NextEvent() {
  const auto ready = std::ranges::find_if(
      _eventQueue, [](const Ref<BaseEvent>& event) { return event->IsReadyToHandle(); });
  if (ready == _eventQueue.end()) return nullptr;
  const Ref<BaseEvent> event = *ready;
  _eventQueue.erase(ready);
  return event;
}

void EventManager::Dispatch(const Ref<BaseEvent>& event) {
  if (const auto command = event.As<CommandEvent>()) {
    OfferTo<ICommandHandler>(
        [&](ICommandHandler& handler, Object&) { return handler.HandleCommand(command->Command); });
  } else if (const auto keyDown = event.As<KeyDownEvent>()) {
    ProcessKeyDownEvent(*keyDown);
  } else if (const auto keyUp = event.As<KeyUpEvent>()) {
    OfferTo<IKeyUpHandler>([&](IKeyUpHandler& handler, Object& object) {
      if (AreKeystrokesAllowed(object)) handler.HandleKeyUp(*keyUp);
      return false;
    });
  } else if (const auto sound = event.As<SoundEvent>()) {
    TellAll<ISoundHandler>([&](ISoundHandler& handler) { handler.SoundOut(*sound); });
  } else if (const auto move = event.As<MoveEvent>()) {
    TellAll<IMoveHandler>([&](IMoveHandler& handler) { handler.MoveEnd(*move); });
  } else if (const auto language = event.As<LanguageEvent>()) {
    TellAll<ILanguageHandler>(
        [&](ILanguageHandler& handler) { handler.HandleLanguageChange(language->Info); });
  } else {
    OfferTo<IEventHandler>(
        [&](IEventHandler& handler, Object&) { return handler.HandleEvent(*event); });
  }
}

void EventManager::ProcessKeyDownEvent(const KeyDownEvent& event) {
  if (OfferToScanning(event)) return;
  const auto offer = [&](IKeyDownHandler& handler, Object& object) {
    return AreKeystrokesAllowed(object) && handler.HandleKeyDown(event);
  };
  const Ref<Object> focused = KeyFocusHolder();
  if (focused && offer(*focused.As<IKeyDownHandler>(), *focused)) return;
  OfferTo<IKeyDownHandler>([&](IKeyDownHandler& handler, Object& object) {
    return focused != &object && offer(handler, object);
  });
}

bool EventManager::OfferToScanning(const KeyDownEvent& event) {
  const ScanSettings settings = _window->CurrentScanSettings();
  const Ref<ScanManager> scanning = _window->GetScanManager();
  if (settings.Type == ScanType::DoubleSwitch && event.Key == settings.NextKey()) {
    if (!event.IsRepeat) scanning->ScanNext();
    return true;
  }
  if (settings.Type == ScanType::Disabled || event.IsRepeat) return false;
  return settings.IsSelectKey(event.Key) && scanning->ScanSelect();
}

std::string EventManager::HandlerInfo() const {
  std::string text = fmt::format("Handler Count: {}\n", _links.size());
  for (const Link& link : _links) text += DescribeLink(link.object.Live()) + "\n";
  return text;
}

int EventManager::Compare(const Weak<Object>& handler1, const Weak<Object>& handler2) {
  const int z1 = HeightOf(handler1);
  const int z2 = HeightOf(handler2);
  if (z1 == z2) return 0;
  return z1 > z2 ? -1 : 1;
}

bool EventManager::IsEventType(const Ref<BaseEvent>& event, EventType type) {
  switch (type) {
    case EventType::KeyDown:
      return event.Is<KeyDownEvent>();
    case EventType::KeyUp:
      return event.Is<KeyUpEvent>();
    case EventType::MoveEnd:
      return event.Is<MoveEvent>();
    case EventType::SoundOut:
      return event.Is<SoundEvent>();
    case EventType::Command:
      return event.Is<CommandEvent>();
    default:
      return false;
  }
}

bool EventManager::AreKeystrokesAllowed(const Object& keyHandler) {
  const auto* element = dynamic_cast<const NativeElement*>(&keyHandler);
  const Ref<View> owner = element ? element->Owner() : nullptr;
  return !owner || !owner->IgnoreMouse();
}

bool EventManager::IsScanNextKey(KeyInfo key) const {
  return key == _window->CurrentScanSettings().NextKey();
}

bool EventManager::IsScanSelectKey(KeyInfo key) const {
  return _window->CurrentScanSettings().IsSelectKey(key);
}

}  // namespace Quendry
