/*
 * Runs a program and waits for it, collecting its output and its complaints apart. A failure to
 * start and a bad exit status both end in an exception.
 */
#include "content/core/process.h"

#include <fmt/core.h>
#include <glib.h>

#include <stdexcept>

namespace Content {

std::string RunProgram(std::vector<std::string> arguments, const std::filesystem::path& folder) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  // These pointers lead into the strings of `arguments`, which must stay unchanged until the call
  // returns.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  g_autofree char* printed = nullptr;
  g_autofree char* complaints = nullptr;
  g_autoptr(GError) error = nullptr;
  int status = 0;
  if (!g_spawn_sync(folder.c_str(), argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                    &printed, &complaints, &status, &error)) {
    throw std::runtime_error(error->message);
  }
  // The spawn succeeded, so `error` is still null, as GLib requires before it is passed again.
  if (!g_spawn_check_wait_status(status, &error)) {
    throw std::runtime_error(fmt::format("{}: {}\n{}", arguments[0], error->message, complaints));
  }
  return printed;
}

}  // namespace Content
