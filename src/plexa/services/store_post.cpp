#include "plexa/services/store_post.h"

namespace Quendry {

PlexaPost StorePost(std::string_view path, const std::string& function, const JsonValue& request) {
  PlexaPost post{PlexaUrl(path)};
  post.Form.Add("Function", function);
  post.Form.Add("Request", Json::ToString(request));
  return post;
}

QueryRoutine WriteToStore(PlexaPost post, std::function<void(const OptionalText& error)> result) {
  Engine::HttpResponse response = co_await PostToPlexa(std::move(post));
  if (response.Outcome == Engine::HttpOutcome::HttpError) {
    response.Body = response.Error + (response.Body.empty() ? "!" : response.Body);
  }
  const OptionalText error = ReplyError(response);
  Notify(result, error);
  co_return !error;
}

}  // namespace Quendry
