#include "plexa/services/address_lookup.h"

#include "base/settings.h"
#include "frame/window/window.h"
#include "plexa/protocol/plexa_post.h"

namespace Quendry::Utils {

QueryRoutine GetIpEnumerator(ReturnResultDelegate result) {
  PlexaPost post{PlexaUrl("/utils/getip.php")};
  post.Form.Add("Security", Settings::Get(PlexaSettings::AddressLookupText));
  const Engine::HttpResponse response = co_await PostToPlexa(std::move(post));
  if (response.Succeeded()) {
    Notify(result, response.Body, std::nullopt);
  } else {
    Notify(result, std::nullopt, FailureText(response, ""));
  }
  co_return response.Succeeded();
}

RoutineHandle GetIp(ReturnResultDelegate result) {
  return Window::RunCoroutine(GetIpEnumerator(std::move(result)));
}

}  // namespace Quendry::Utils
