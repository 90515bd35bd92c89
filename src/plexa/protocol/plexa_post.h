#pragma once

#include <string_view>

#include "engine/net/http.h"
#include "plexa/protocol/query_types.h"

namespace Quendry {

/// Keys of the installation settings that describe the Plexa server.
namespace PlexaSettings {
inline constexpr char Address[] = "serverAddress";
inline constexpr char RequestKey[] = "plexaRequestKey";
inline constexpr char RequestKeyName[] = "plexaRequestKeyName";
inline constexpr char LimitedChannelId[] = "plexaLimitedChannelId";
inline constexpr char AddressLookupText[] = "plexaAddressLookupText";
inline constexpr char TrustedMailDomains[] = "plexaTrustedMailDomains";
}  // namespace PlexaSettings

/// The server's base address followed by `path`. Empty when no server is set up, which makes every
/// post a network error.
std::string PlexaUrl(std::string_view path);

/// A form for one of the server's scripts.
struct PlexaPost {
  std::string Url;
  Engine::HttpForm Form = {};
  /// When set, its cipher text follows the form's fields as `Security`.
  OptionalText SignedText = {};
  /// Whether `SecurityKey` follows `Security`.
  bool NamesKey = true;
};

/// Signs and posts the form. One that cannot be signed is not posted, and gives a network error.
RoutineOf<Engine::HttpResponse> PostToPlexa(PlexaPost post,
                                            Engine::HttpReceiver* receiver = nullptr);

/// "Http Error" or "Network Error" with what is known of a failed post. `noReply` follows "Http
/// Error" when the reply has no text.
std::string FailureText(const Engine::HttpResponse& response, std::string_view noReply = "!");

/// Whether a reply that begins so is a web server's error page.
bool IsHtmlPage(std::string_view reply);

/// What went wrong with a post whose reply was kept whole: its failure text, the server's
/// "Exception" reply or an error page. None when the reply is a result.
OptionalText ReplyError(const Engine::HttpResponse& response, std::string_view noReply = "!");

}  // namespace Quendry
