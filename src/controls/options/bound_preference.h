#pragma once

#include <string>

#include "frame/events/payload.h"

namespace Quendry {
class BoolPreference;
class Preference;
}  // namespace Quendry

/// How a control reads and writes the preference that it is bound to.
namespace Quendry::BoundPreference {

bool Read(const BoolPreference& preference);
void Write(BoolPreference& preference, bool value);
Payload AsPayload(const Ref<BoolPreference>& preference);

/// These two take the value in the text form of the settings files.
bool Holds(const Preference& preference, const std::string& value);
void Write(Preference& preference, const std::string& value);

}  // namespace Quendry::BoundPreference
