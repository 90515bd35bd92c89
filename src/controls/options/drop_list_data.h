#pragma once

#include <string>

#include "controls/same_payload.h"
#include "ui/values/color.h"

namespace Quendry {

/// The role of a data object that chooses the colour in which a drop list shows it when selected.
class IDropListSavvyItem {
 public:
  virtual ~IDropListSavvyItem() = default;
  virtual Color GetForegroundColor() const = 0;
};

/// What an entry of a drop list carries: a text, a whole number, an `Object` that has a `ToString`,
/// or none. Each of those converts to it.
class DropListData {
 public:
  DropListData() = default;
  DropListData(std::nullptr_t) {}
  DropListData(std::string text) : _value(text), _text(std::move(text)) {}
  DropListData(const char* text) : DropListData(std::string(text)) {}
  DropListData(int number) : _value(number), _text(std::to_string(number)) {}

  template <std::derived_from<Object> T>
  DropListData(const Ref<T>& object) : _value(object), _text(object ? object->ToString() : "") {
    if constexpr (requires { object->Equals(object); }) {
      _equals = [](const Payload& a, const Payload& b) {
        return a.AsObject<T>() && b.AsObject<T>() && a.AsObject<T>()->Equals(b.AsObject<T>());
      };
    }
  }

  explicit operator bool() const { return _value.HasValue(); }
  const Payload& Value() const { return _value; }
  /// The object when it is a `T`, else empty.
  template <class T>
  Ref<T> AsObject() const {
    return _value.AsObject<T>();
  }
  /// The text form that it had when this was made.
  const std::string& ToString() const { return _text; }

  bool IsSame(const DropListData& other) const { return IsSamePayload(_value, other._value); }
  /// The same, or equal by the object's own `Equals`.
  bool Equals(const DropListData& other) const {
    return IsSame(other) || (_equals && _equals(_value, other._value));
  }
  bool operator==(const DropListData& other) const { return Equals(other); }

 private:
  Payload _value;
  std::string _text;
  bool (*_equals)(const Payload&, const Payload&) = nullptr;
};

}  // namespace Quendry
