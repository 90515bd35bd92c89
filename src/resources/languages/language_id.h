#pragma once

namespace Quendry {

/// Which translation may replace a text.
enum class LanguageId {
  /// Names, values and fixed marks.
  DoNotLocalize,
  /// Texts for teachers, which follow the device's language.
  SystemLanguage,
  /// Texts for students, which follow the user's language.
  UserLanguage,
};

}  // namespace Quendry
