/*
 * Names results by a digest of their inputs and keeps each in a file of its own. Get tries the
 * key's file first, and runs the maker and stores its bytes only on a miss. Nothing here locks, so
 * callers that miss at the same moment each make the result.
 */
#include "content/core/cache.h"

#include <glib.h>

#include <memory>

#include "content/core/files.h"

namespace Content {

std::string CacheKey(std::initializer_list<std::string_view> parts) {
  const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> sum(
      g_checksum_new(G_CHECKSUM_SHA256), g_checksum_free);
  const auto add = [&sum](std::string_view bytes) {
    g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(bytes.data()), std::ssize(bytes));
  };
  for (std::string_view part : parts) {
    // The length keeps ("ab", "c") apart from ("a", "bc").
    add(std::to_string(part.size()) + ":");
    if (!part.empty()) add(part);
  }
  // The text belongs to the checksum, so it is copied into the result before `sum` frees it.
  return g_checksum_get_string(sum.get());
}

std::optional<std::string> Cache::Find(const std::string& key) const {
  return TryReadFile(PathOf(key));
}

void Cache::Store(const std::string& key, std::string_view bytes) const {
  WriteFile(PathOf(key), bytes);
}

std::string Cache::Get(const std::string& key, const std::function<std::string()>& make) const {
  if (std::optional<std::string> stored = Find(key)) return std::move(*stored);
  std::string bytes = make();
  Store(key, bytes);
  return bytes;
}

std::filesystem::path Cache::PathOf(const std::string& key) const {
  // Key "ab12" lies at "ab/ab12", which spreads the entries over many folders.
  return _folder / key.substr(0, 2) / key;
}

}  // namespace Content
