/*
 * Gives language faults a common base, so a handler can catch one kind or all of them.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace Quendry {

/// A fault of a language file.
class LanguageException : public std::runtime_error {
 public:
  explicit LanguageException(const std::string& message = "Language error")
      : std::runtime_error(message) {}
};

// These types inherit no message constructor, so each carries the default "Language error".
class MissingLanguageException : public LanguageException {};
class LanguageFormatException : public LanguageException {};
class UndefinedLanguageException : public LanguageException {};
class InvalidLanguageException : public LanguageException {};

}  // namespace Quendry
