#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "base/object.h"
#include "base/time_span.h"
#include "frame/events/events.h"
#include "frame/events/handlers.h"

namespace Quendry {

class Window;

/// The one queue of commands and events, and their dispatcher. Objects are linked weakly and hear
/// of things in the order of linking; one that is destroyed hears nothing more from that moment.
class EventManager : public Object {
 public:
  /// The rate in which the speeds of moves and frame animations are counted.
  static constexpr int FramesPerSecond = 24;
  static constexpr TimeSpan FrameDelay = TimeSpan::FromSeconds(1.0 / FramesPerSecond);

  /// Throws `std::invalid_argument` without a window.
  void Init(const Ref<Window>& window);

  /// Links an object behind all others, even if it was linked before. One without any role that
  /// the manager serves is ignored.
  void AddLink(const Ref<Object>& link);
  void RemoveLink(const Ref<Object>& link);

  void QueueEvent(Ref<BaseEvent> event);
  void FlushEvents();
  void FlushEvents(EventType type);
  /// Takes a command and its sub-commands out of the queue.
  void RemoveCommand(const CommandInfo& command);

  /// `ProcessEvents` and then `PeriodicActions`. Nothing happens before the window is ready.
  void OnHeartbeat();
  /// Dispatches every event that is ready, those queued meanwhile included, and has a frame come
  /// when the first of the others is due. When a handler throws, the remaining events wait for the
  /// next call.
  void ProcessEvents();
  /// Ticks each periodic object once.
  void PeriodicActions();

  /// Has every linked menu bar lay itself out.
  void ResizeMenuBar();

  /// The links, one a line, for diagnostics.
  std::string HandlerInfo() const;

  /// Negative when the first lies higher on screen. What is no live element lies lowest.
  static int Compare(const Weak<Object>& handler1, const Weak<Object>& handler2);

  static bool IsEventType(const Ref<BaseEvent>& event, EventType type);
  /// False for an element whose owning view ignores the mouse.
  static bool AreKeystrokesAllowed(const Object& keyHandler);
  /// Whether the key is a switch of the current user's switch interface.
  bool IsScanNextKey(KeyInfo key) const;
  bool IsScanSelectKey(KeyInfo key) const;

 private:
  /// An object with its roles, which are looked up once. Null for a role that it does not play.
  struct Link {
    Weak<Object> object;
    const Object* address;
    std::tuple<ICommandHandler*, IEventHandler*, IKeyDownHandler*, IKeyUpHandler*, IMoveHandler*,
               ISoundHandler*, ILanguageHandler*, IPeriodical*, IMenuBar*>
        roles;
  };

  template <class Role, class Offer>
  void OfferTo(Offer offer);
  template <class Role, class Tell>
  void TellAll(Tell tell);

  Ref<BaseEvent> NextEvent();
  void RequestFrameWhenDue() const;
  void Dispatch(const Ref<BaseEvent>& event);
  void ProcessKeyDownEvent(const KeyDownEvent& event);
  bool OfferToScanning(const KeyDownEvent& event);

  Weak<Window> _window;
  std::vector<Link> _links;
  std::vector<Ref<BaseEvent>> _eventQueue;
};

}  // namespace Quendry
