#include "plexa/storage/storage_post.h"

#include <nlohmann/json.hpp>

#include "base/numbers.h"
#include "frame/window/window.h"
#include "plexa/storage/s3.h"

namespace Quendry::S3 {
namespace {

bool IsInPublicFolder(const JsonValue& request) {
  const std::string path = request.value("Key", request.value("Prefix", ""));
  return request.at("Bucket") == PublicBucket && path.starts_with("Software/");
}

}  // namespace

PlexaPost StoragePost(const Ref<Auth>& session, const std::string& function,
                      const JsonValue& request) {
  const std::string text = Json::ToString(request);
  PlexaPost post{.Url = PlexaUrl(S3Website), .SignedText = function + text};
  if (session) {
    post.Form.Add("AuthId", session->auth_id);
    post.Form.Add("DeviceKey", session->device_key);
  }
  post.Form.Add("Function", function);
  post.Form.Add("Request", text);
  return post;
}

std::optional<PlexaPost> PermittedPost(const std::string& function, const JsonValue& request) {
  const Ref<Auth> session = Window::PlexaAuth();
  if (!session && !IsInPublicFolder(request)) return std::nullopt;
  PlexaPost post = StoragePost(session, function, request);
  post.Form.Add("Region", request.at("Region").get<std::string>());
  return post;
}

int Percentage(int64_t done, int64_t length) {
  if (length < 1) return 0;
  return std::min(Finished - 1,
                  ToInt(static_cast<double>(done) * 100 / static_cast<double>(length)));
}

OptionalText KeyIfAny(std::string customerKey) {
  return customerKey.empty() ? OptionalText() : std::move(customerKey);
}

}  // namespace Quendry::S3
