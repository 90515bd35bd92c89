#pragma once

#include <fmt/core.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "base/namespaces.h"

namespace Quendry {

/// The error log, "error log.txt" in the data folder. Each burst of messages is headed by the
/// program's version and the time, and the first message of a new day starts a new file.
///
/// A file beside the log named "<version>.log", which only a person puts there, collects the
/// messages too, and silences those that equal its first line.
class Error {
 public:
  Error() = delete;

  /// Never throws: what cannot be written to the file goes to the standard output.
  static void WriteLine(std::string_view error);
  /// The failure's type and message.
  static void WriteLine(const std::exception& failure);
  /// `message`, and the failure's message on a second line.
  static void WriteLine(std::string_view message, const std::exception& failure);

  template <class First, class... Rest>
    requires(!std::is_base_of_v<std::exception, First>)
  static void WriteLine(fmt::format_string<const First&, const Rest&...> format, const First& first,
                        const Rest&... rest) {
    WriteLine(fmt::format(format, first, rest...));
  }

  static std::filesystem::path Filename();
  static bool HasLog();
  /// The whole log; empty when there is none. Throws `FileError` when it cannot be read.
  static std::string EmailText();
  static void DeleteLog();

  /// When false, the log is started anew only in a new year.
  static bool EraseDaily();
  static void SetEraseDaily(bool eraseDaily);

  /// For tests: is shown every message before it is written.
  static void SetObserver(std::function<void(const std::string&)> observer);
};

}  // namespace Quendry
