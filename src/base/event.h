#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/object.h"

namespace Base {

/// A list of callbacks that are called in the order in which they were added. A callback may add
/// or remove callbacks, or delete the event: one that was removed is not called any more, and one
/// that was added waits for the next time.
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

  /// Adds a callback that stays until `Clear`. It must hold objects by `Weak`.
  void Add(Callback callback) { Append(nullptr, std::move(callback)); }

  /// Adds a callback that runs only while `listener` is live, and so may capture it as `this`.
  void Add(Object* listener, Callback callback) { Append(listener, std::move(callback)); }

  /// Adds a member function of `listener`, which is held weakly.
  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Add(T* listener, Method method) {
    Append(listener, [listener, method](Args... args) { (listener->*method)(args...); });
  }

  /// Removes every callback that was added for `listener`.
  void Remove(const Object* listener) {
    RemoveIf([listener](const Entry& entry) { return entry.bound && entry.listener == listener; });
  }

  void Clear() {
    RemoveIf([](const Entry&) { return true; });
  }

  bool Empty() const { return _entries.empty(); }

  void operator()(Args... args) const {
    const auto snapshot = _entries;
    for (const auto& entry : snapshot) {
      const Ref<Object> listener = entry->listener.Live();
      if (!entry->removed && (listener || !entry->bound)) entry->callback(args...);
    }
  }

 private:
  struct Entry {
    Weak<Object> listener;
    Callback callback;
    bool bound = false;
    bool removed = false;
  };

  void Append(Object* listener, Callback callback) {
    RemoveIf([](const Entry& entry) { return entry.bound && entry.listener.Expired(); });
    _entries.push_back(
        std::make_shared<Entry>(Entry{listener, std::move(callback), listener != nullptr}));
  }

  template <class Predicate>
  void RemoveIf(Predicate matches) {
    std::erase_if(_entries, [&](const auto& entry) { return entry->removed = matches(*entry); });
  }

  std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace Base
