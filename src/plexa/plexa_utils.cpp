#include "plexa/plexa_utils.h"

#include "base/random.h"
#include "base/strings.h"

namespace Quendry::PlexaUtils {

std::string ToSql(DateTime date) {
  return date.ToString("yyyy-MM-dd HH:mm:ss");
}

std::string SqlDateTime(DateTime date) {
  return ToSql(date);
}

std::string SqlDate(DateTime date) {
  return date.ToString("yyyy-MM-dd");
}

std::string ToSql(const std::vector<std::string>& ids) {
  std::vector<std::string> escaped;
  for (const std::string& id : ids) escaped.push_back(Replace(id, "'", "''"));
  return "'" + Join(escaped, "','") + "'";
}

std::string GenerateCode(int length) {
  std::string code;
  for (int i = 0; i < length; ++i) {
    code += CodeCharacters[RandomGenerator::Shared().Next(std::ssize(CodeCharacters))];
  }
  return code;
}

std::string Sanitize(std::string_view text) {
  std::string safe = ToLower(text);
  std::erase_if(safe, [](char c) {
    return !(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9') && c != ' ' && c != '-';
  });
  return safe;
}

std::string RemoveLastCharacter(std::string_view text, char character) {
  return std::string(text.substr(0, text.rfind(character)));
}

}  // namespace Quendry::PlexaUtils
