#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"

/// Texts for server calls.
namespace Quendry::PlexaUtils {

/// Letters and digits that cannot be mistaken for one another.
inline constexpr std::string_view CodeCharacters = "abcdefghjkmnpqrstuvwxyz23456789";

/// "yyyy-MM-dd HH:mm:ss", as the date reads: no time zone is converted.
std::string ToSql(DateTime date);
std::string SqlDateTime(DateTime date);
/// "yyyy-MM-dd".
std::string SqlDate(DateTime date);

/// The ids as a list of SQL string literals; without ids, one empty literal.
std::string ToSql(const std::vector<std::string>& ids);

std::string GenerateCode(int length);

/// The text in lower case, keeping only ASCII letters, digits, blanks and hyphens.
std::string Sanitize(std::string_view text);

/// What precedes the last `character`; the whole text when it has none.
std::string RemoveLastCharacter(std::string_view text, char character);

}  // namespace Quendry::PlexaUtils
