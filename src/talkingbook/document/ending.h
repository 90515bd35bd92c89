#pragma once

#include <initializer_list>
#include <string_view>

/// Looks at how a word ends. Where several endings fit, the first one listed counts.
namespace Quendry::Ending {

using Endings = std::initializer_list<std::string_view>;

constexpr std::string_view Without(std::string_view text, Endings endings) {
  for (const std::string_view ending : endings) {
    if (text.ends_with(ending)) return text.substr(0, text.size() - ending.size());
  }
  return text;
}

constexpr bool IsOneOf(std::string_view text, Endings endings) {
  return Without(text, endings).size() < text.size();
}

}  // namespace Quendry::Ending
