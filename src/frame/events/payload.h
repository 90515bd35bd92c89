#pragma once

#include <any>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/object.h"

namespace Quendry {

/// What a command carries: nothing, a copy of one value, or a shared object.
///
/// Values keep their exact type, so none, "", `false`, `0` and an enumerator are all different.
/// Every kind of text is held as `std::string`. Objects keep their dynamic type and stay alive as
/// long as the payload does.
class Payload {
 public:
  Payload() = default;
  Payload(std::nullptr_t) {}
  Payload(const char* text) : _value(std::string(text)) {}
  Payload(std::string_view text) : _value(std::string(text)) {}

  /// An empty handle gives an empty payload.
  template <class T>
  Payload(const Ref<T>& object) {
    if (!object) return;
    if constexpr (std::is_polymorphic_v<T>) {
      _value = object.template As<Object>();
    } else {
      _value = object;
    }
  }

  /// Shares an object, typically `this`.
  template <std::derived_from<Object> T>
  Payload(T* object) : Payload(Ref<T>(object)) {}

  template <class T>
    requires(!std::is_pointer_v<T> && !std::same_as<T, Payload>)
  Payload(T value) : _value(std::move(value)) {}

  bool HasValue() const { return _value.has_value(); }

  /// The value, when it has exactly the type `T`.
  template <class T>
  std::optional<T> As() const {
    const T* value = std::any_cast<T>(&_value);
    return value ? std::optional<T>(*value) : std::nullopt;
  }

  /// The object, when it is a `T`; otherwise an empty handle.
  template <class T>
  Ref<T> AsObject() const {
    if constexpr (std::is_polymorphic_v<T>) {
      const Ref<Object> object = As<Ref<Object>>().value_or(nullptr);
      return object.As<T>();
    } else {
      return As<Ref<T>>().value_or(nullptr);
    }
  }

 private:
  std::any _value;
};

}  // namespace Quendry
