#include "plexa/protocol/secrets.h"

#include <algorithm>
#include <array>

#include "base/strings.h"

namespace Quendry {
namespace {

constexpr size_t None = std::string_view::npos;
constexpr std::string_view Quotes = "\"'";
constexpr std::array<std::string_view, 5> SecretKeyEndings = {"password", "auth_id", "AuthId",
                                                              "CustomerKey", "verification_code"};

/// Whether the text ends with a secret's key and its closing quote, which may be escaped.
bool EndsWithSecretKey(std::string_view text) {
  const size_t last = text.find_last_not_of(" \t\\\"'");
  if (last == None || text.find_first_of(Quotes, last) == None) return false;
  const std::string_view key = text.substr(0, last + 1);
  return std::ranges::any_of(SecretKeyEndings, [key](std::string_view ending) {
    return key.size() >= ending.size() &&
           EqualsIgnoreCase(key.substr(key.size() - ending.size()), ending);
  });
}

/// The length of the value that `text` begins with. A stray quote inside a value is a likely reason
/// why a row is unreadable, so a quoted value ends only at a quote before a comma or a brace.
size_t ValueLength(std::string_view text) {
  const size_t start = text.find_first_not_of(" \t\\");
  if (start == None || Quotes.find(text[start]) == None) {
    return std::min(text.find_first_of(",}\n"), text.size());
  }
  for (size_t i = start + 1; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == text[start]) {
      const size_t next = text.find_first_not_of(" \t\r\n", i + 1);
      if (next != None && (text[next] == ',' || text[next] == '}')) return i + 1;
    }
  }
  return text.size();
}

}  // namespace

std::string MaskSecrets(std::string_view text) {
  std::string masked;
  for (size_t colon = text.find(':'); colon != None; colon = text.find(':')) {
    const bool secret = EndsWithSecretKey(text.substr(0, colon));
    masked += text.substr(0, colon + 1);
    text.remove_prefix(colon + 1);
    if (secret) {
      masked += "\"***\"";
      text.remove_prefix(ValueLength(text));
    }
  }
  return masked.append(text);
}

}  // namespace Quendry
