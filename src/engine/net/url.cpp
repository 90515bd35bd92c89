/*
 * Tests addresses by scheme and host, and percent-encodes text. The tests compare parts that
 * libcurl parsed; a part that cannot be had comes back empty and matches none of the accepted
 * values, so malformed text fails every test.
 */
#include "engine/net/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

namespace Engine {
namespace {

// Asks the parser that will make the connection, so that the two cannot disagree on the host.
std::string UrlPart(const std::string& url, CURLUPart part) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  // c_str() ends at the first null byte, so libcurl would judge a shorter text than the caller
  // holds.
  if (!parsed || url.find('\0') != std::string::npos ||
      curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) {
    return "";
  }
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
  return text;
}

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

bool IsWebUrl(const std::string& url) {
  const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
  return scheme == "http" || scheme == "https";
}

bool IsLoopbackUrl(const std::string& url) {
  if (!IsWebUrl(url)) return false;
  const std::string host = UrlPart(url, CURLUPART_HOST);
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  }
  // libcurl keeps the brackets around an IPv6 host.
  return host == "localhost" || host == "[::1]";
}

bool IsPrivateUrl(const std::string& url) {
  return UrlPart(url, CURLUPART_SCHEME) == "https" || IsLoopbackUrl(url);
}

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      escaped += c;
    } else {
      // Without the cast, bytes from 0x80 up could be negative; 0xC3 must give "%C3".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

}  // namespace Engine
