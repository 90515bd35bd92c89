#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "base/namespaces.h"

namespace Base {

/// Raised when an empty `Ref` or an expired `Weak` is used as if it held an object.
class NullReference : public std::logic_error {
 public:
  NullReference() : std::logic_error("Use of an empty reference") {}
};

/// Root of everything that has identity. Built only by `Make`: the constructor sets defaults, and
/// `Init` does the real work, when virtual calls and handles to `this` already behave.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  void Init() {}

  /// Comes when `Init` has thrown, so that what registered itself does not stay half built.
  virtual void OnInitFailed() {}

  /// True once the object has been retired, although handles may keep it in memory.
  virtual bool Destroyed() const { return false; }
};

namespace Detail {

/// The `Object` that `pointer` is a part or a role of, or null.
template <class T>
const Object* ObjectOf(const T* pointer) {
  if constexpr (std::is_convertible_v<const T*, const Object*>) {
    return pointer;
  } else if constexpr (std::is_polymorphic_v<T>) {
    return dynamic_cast<const Object*>(pointer);
  } else {
    return nullptr;
  }
}

[[noreturn]] void ThrowNullReference();

/// Calls `OnInitFailed`. What that throws is logged, so that it cannot hide the first failure.
void Abandon(Object& object);

/// The owner of an object that `Make` built. Throws for any other, and for one being deleted.
std::shared_ptr<const Object> OwnerOf(const Object* object);

}  // namespace Detail

/// Shares ownership of a `T`, which may be a class or a role interface of an `Object`.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(std::shared_ptr<T> pointer) : _pointer(std::move(pointer)) {}

  /// Joins the owners of an `Object` that `Make` built, typically `this`.
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* object) {
    static_assert(std::is_polymorphic_v<U>, "Only an Object can be shared through a raw pointer");
    if (object) {
      _pointer = std::shared_ptr<T>(Detail::OwnerOf(Detail::ObjectOf(object)), object);
    }
  }

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : _pointer(other.Shared()) {}

  T* Get() const { return _pointer.get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!_pointer) Detail::ThrowNullReference();
    return *_pointer;
  }
  explicit operator bool() const { return _pointer != nullptr; }
  void Reset() { _pointer.reset(); }

  /// The same object as another class or role; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(std::dynamic_pointer_cast<U>(_pointer));
  }
  template <class U>
  bool Is() const {
    return dynamic_cast<const U*>(Get()) != nullptr;
  }

  const std::shared_ptr<T>& Shared() const { return _pointer; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  template <class U>
  bool operator==(U* other) const {
    return Get() == other;
  }
  bool operator==(std::nullptr_t) const { return !_pointer; }

 private:
  std::shared_ptr<T> _pointer;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Refers to a `T` without keeping it in memory.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Weak(const Ref<U>& ref) : _pointer(ref.Shared()), _object(Detail::ObjectOf(ref.Get())) {}

  /// Refers to an `Object` that `Make` built, typically `this`. Empty while it is being deleted.
  template <class U>
    requires std::convertible_to<U*, T*>
  Weak(U* object) : _object(Detail::ObjectOf(object)) {
    static_assert(std::is_polymorphic_v<U>, "Only an Object can be shared through a raw pointer");
    if (auto owner = _object ? _object->weak_from_this().lock() : nullptr) {
      _pointer = std::shared_ptr<T>(owner, object);
    }
  }

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Weak(const Weak<U>& other) : Weak(other.Lock()) {}

  /// The object while it exists, destroyed or not.
  Ref<T> Lock() const { return Ref<T>(_pointer.lock()); }

  /// The object while it exists and is not `Destroyed()`.
  Ref<T> Live() const {
    Ref<T> ref = Lock();
    return ref && _object && _object->Destroyed() ? Ref<T>() : ref;
  }

  /// Keeps the object for the length of the call; throws `NullReference` when it is gone.
  Ref<T> operator->() const { return Lock(); }

  bool Expired() const { return _pointer.expired(); }
  void Reset() { *this = Weak(); }

  template <class U>
  bool operator==(const Weak<U>& other) const {
    return Lock() == other.Lock();
  }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Lock() == other;
  }
  template <class U>
  bool operator==(U* other) const {
    return Lock() == other;
  }
  bool operator==(std::nullptr_t) const { return Expired(); }

 private:
  std::weak_ptr<T> _pointer;
  const Object* _object = nullptr;
};

template <class T>
Weak(T*) -> Weak<T>;
template <class T>
Weak(Ref<T>) -> Weak<T>;

/// Creates an `Object` and runs its `Init`. Any other type gets the arguments in its constructor.
template <class T, class... Args>
Ref<T> Make(Args&&... args) {
  if constexpr (std::derived_from<T, Object>) {
    Ref<T> object(std::make_shared<T>());
    try {
      object->Init(std::forward<Args>(args)...);
    } catch (...) {
      Detail::Abandon(*object);
      throw;
    }
    return object;
  } else {
    return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
  }
}

/// The name of a type without its namespaces, such as "Button".
std::string TypeName(const std::type_info& type);

}  // namespace Base

template <class T>
struct std::hash<Base::Ref<T>> {
  size_t operator()(const Base::Ref<T>& ref) const noexcept { return hash<T*>()(ref.Get()); }
};
