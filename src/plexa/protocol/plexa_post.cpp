#include "plexa/protocol/plexa_post.h"

#include "base/crypto.h"
#include "base/settings.h"
#include "base/strings.h"
#include "plexa/auth.h"
#include "plexa/protocol/secrets.h"

namespace Quendry {

using Engine::HttpResponse;

std::string PlexaUrl(std::string_view path) {
  std::string base = TrimEnd(Settings::Get(PlexaSettings::Address), "/");
  return base.empty() ? base : base.append(path);
}

RoutineOf<HttpResponse> PostToPlexa(PlexaPost post, Engine::HttpReceiver* receiver) {
  if (post.Url.empty()) co_return HttpResponse{.Error = "No Plexa server is set up"};
  if (post.SignedText) {
    try {
      post.Form.Add("Security", Auth::Encrypt(*post.SignedText));
    } catch (const CryptoError& failure) {
      co_return HttpResponse{.Error = failure.what()};
    }
    if (post.NamesKey) post.Form.Add("SecurityKey", Auth::EncryptKey());
  }
  co_return co_await Engine::Http::Send({std::move(post.Url), std::move(post.Form)}, receiver);
}

std::string FailureText(const HttpResponse& response, std::string_view noReply) {
  const std::string reply = MaskSecrets(response.Body);
  if (response.Outcome == Engine::HttpOutcome::HttpError) {
    return "Http Error" + (reply.empty() ? std::string(noReply) : reply);
  }
  return "Network Error [" + reply + "](" + response.Error + ")";
}

bool IsHtmlPage(std::string_view reply) {
  const auto beginsWith = [reply](std::string_view tag) {
    return EqualsIgnoreCase(reply.substr(0, tag.size()), tag);
  };
  return reply.starts_with('<') && (beginsWith("<html") || beginsWith("<!DOCTYPE"));
}

OptionalText ReplyError(const HttpResponse& response, std::string_view noReply) {
  if (!response.Succeeded()) return FailureText(response, noReply);
  if (response.Body.starts_with("Exception") || IsHtmlPage(response.Body)) {
    return MaskSecrets(response.Body);
  }
  return std::nullopt;
}

}  // namespace Quendry
