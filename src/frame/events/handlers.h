#pragma once

#include "base/object.h"
#include "frame/events/command_info.h"

// The roles through which an object hears from the event manager, a view or the window. A class
// takes a role by deriving from it beside its `Object` base. Views and sprites are linked to the
// event manager by their containers; anything else calls `EventManager::AddLink`.

namespace Quendry {

class BaseEvent;
class KeyDownEvent;
class KeyUpEvent;
class MoveEvent;
class SoundEvent;
class UserIcon;
class View;
struct LanguageChangeInfo;

class ICommandHandler {
 public:
  virtual ~ICommandHandler() = default;
  /// True when the command was accepted, which keeps it from later handlers.
  virtual bool HandleCommand(const CommandInfo& command) = 0;
};

/// Is offered the events of every class that has no role of its own.
class IEventHandler {
 public:
  virtual ~IEventHandler() = default;
  /// True when the event was consumed.
  virtual bool HandleEvent(const BaseEvent& event) = 0;
};

/// An element gets no keys while its owning view ignores the mouse.
class IKeyDownHandler {
 public:
  virtual ~IKeyDownHandler() = default;
  /// True when the key was consumed.
  virtual bool HandleKeyDown(const KeyDownEvent& event) = 0;
};

class IKeyUpHandler {
 public:
  virtual ~IKeyUpHandler() = default;
  virtual void HandleKeyUp(const KeyUpEvent& event) = 0;
};

class IMoveHandler {
 public:
  virtual ~IMoveHandler() = default;
  virtual void MoveEnd(const MoveEvent& event) = 0;
};

class ISoundHandler {
 public:
  virtual ~ISoundHandler() = default;
  virtual void SoundOut(const SoundEvent& event) = 0;
};

class ILanguageHandler {
 public:
  virtual ~ILanguageHandler() = default;
  virtual void HandleLanguageChange(const LanguageChangeInfo& info) = 0;
};

class IPeriodical {
 public:
  virtual ~IPeriodical() = default;
  /// Comes once a frame while the object is linked, after that frame's events.
  virtual void PeriodicAction() = 0;
};

/// A bar along the edge of the screen, which is laid out again when the window changes shape.
class IMenuBar {
 public:
  virtual ~IMenuBar() = default;
  virtual void OnLayoutButtons() = 0;
};

/// A control or dialog item that can be kept from taking input.
class IActive {
 public:
  virtual ~IActive() = default;
  virtual bool Active() const = 0;
  virtual void SetActive(bool active) = 0;
};

class ICloseListener {
 public:
  virtual ~ICloseListener() = default;
  /// The view is being purged.
  virtual void ViewClosing(View& view) = 0;
};

class IUserListener {
 public:
  virtual ~IUserListener() = default;
  /// The window's user has become `newUser`, which is empty for the guest.
  virtual void UserChanging(const Ref<UserIcon>& newUser) = 0;
};

/// Whether a push button is held down.
enum class PushState { Up, Down };

}  // namespace Quendry
