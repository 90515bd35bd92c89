#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/namespaces.h"

/// Installation settings: server addresses, keys and the like. All are texts. The defaults are
/// those of `config/settings.json`, compiled in.
namespace Base::Settings {

/// Throws `std::out_of_range` for a key that the defaults do not have.
std::string Get(std::string_view key);
void Set(std::string_view key, std::string value);

/// Overrides the defaults key by key. A missing file changes nothing. A malformed one is logged
/// with its name and the position of the fault, and changes nothing either.
void LoadOverrides(const std::filesystem::path& file);

/// Goes back to the defaults.
void Reset();

/// The JSON text of the defaults.
std::string_view DefaultsText();

}  // namespace Base::Settings
