/*
 * Puts the place and the reason into one message when the error is made, so that what() needs
 * nothing more.
 */
#include "content/core/source_error.h"

#include <fmt/core.h>

namespace Content {
namespace {

std::string Describe(const SourceLocation& where, std::string_view reason) {
  if (where.line == 0) return fmt::format("{}: error: {}", where.file.string(), reason);
  return fmt::format("{}:{}: error: {}", where.file.string(), where.line, reason);
}

}  // namespace

SourceError::SourceError(const SourceLocation& where, std::string_view reason)
    : std::runtime_error(Describe(where, reason)) {}

}  // namespace Content
