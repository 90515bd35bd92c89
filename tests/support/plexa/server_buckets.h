#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace Testing {

/// The object storage behind the stand-in server's storage script.
class ServerBuckets {
 public:
  struct StoredObject {
    std::string Bytes;
    nlohmann::json Tags = nlohmann::json::array();
  };

  /// The stored objects, by "bucket/key".
  std::map<std::string, StoredObject> Objects;
  /// What precedes "bucket/key" in a download address.
  std::string DownloadPrefix;

  /// Runs a storage operation and returns its reply. `data` is the posted file part.
  std::string Run(const std::string& function, const nlohmann::json& request,
                  const std::string& data);

 private:
  std::string List(const std::string& bucket, const std::string& prefix) const;
  std::string RunOnObject(const std::string& function, const std::string& path,
                          const nlohmann::json& request);
  std::string RunOnUpload(const std::string& function, const std::string& path,
                          const nlohmann::json& request, const std::string& data);

  /// The parts of each unfinished upload, by upload id and then by the part's entity tag.
  std::map<std::string, std::map<std::string, std::string>> _uploads;
  int _lastUpload = 0;
};

}  // namespace Testing
