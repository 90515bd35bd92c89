#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Content {

/// A name for a result: the SHA-256, in hexadecimal, of everything that the result depends on.
/// By custom the first part names the recipe with a number, raised whenever its code changes.
std::string CacheKey(std::initializer_list<std::string_view> parts);

/// Dear results, kept between runs. Any number of threads and processes may share one folder.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder) : _folder(std::move(folder)) {}

  const std::filesystem::path& Folder() const { return _folder; }

  std::optional<std::string> Find(const std::string& key) const;
  void Store(const std::string& key, std::string_view bytes) const;

  /// The stored result, made and stored first if there is none.
  std::string Get(const std::string& key, const std::function<std::string()>& make) const;

 private:
  std::filesystem::path PathOf(const std::string& key) const;

  std::filesystem::path _folder;
};

}  // namespace Content
