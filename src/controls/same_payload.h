#pragma once

#include <string>

#include "frame/events/payload.h"

namespace Quendry {

/// Whether two payloads are the very same object, an equal text or whole number, or both empty.
inline bool IsSamePayload(const Payload& a, const Payload& b) {
  if (const auto object = a.AsObject<Object>()) return object == b.AsObject<Object>();
  if (const auto text = a.As<std::string>()) return text == b.As<std::string>();
  if (const auto number = a.As<int>()) return number == b.As<int>();
  return !a.HasValue() && !b.HasValue();
}

}  // namespace Quendry
