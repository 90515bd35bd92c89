/*
 * Judges from the local interfaces whether a connection is worth trying, unless
 * `SetInternetReachable` has fixed the answer.
 */
#include "engine/system/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "base/settings.h"
#include "engine/net/url.h"

namespace Engine {
namespace {

std::optional<bool> fixedAnswer;

bool LeadsOutside(const ifaddrs& entry) {
  // Running must be set and loopback clear, which one masked comparison tests together.
  const bool running = (entry.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  if (!running || entry.ifa_addr == nullptr) return false;
  // The list also has entries of other address families, which do not count; an IPv4 address does.
  if (entry.ifa_addr->sa_family != AF_INET6) return entry.ifa_addr->sa_family == AF_INET;
  // Every interface has a link-local address, connected or not.
  const in6_addr& address = reinterpret_cast<const sockaddr_in6*>(entry.ifa_addr)->sin6_addr;
  return !IN6_IS_ADDR_LINKLOCAL(&address);
}

bool HasNetwork() {
  ifaddrs* entries = nullptr;
  if (getifaddrs(&entries) != 0) return false;
  const ifaddrs* entry = entries;
  while (entry != nullptr && !LeadsOutside(*entry)) entry = entry->ifa_next;
  // Noted before the list is freed, as `entry` points into it.
  const bool found = entry != nullptr;
  freeifaddrs(entries);
  return found;
}

}  // namespace

bool IsInternetReachable() {
  if (fixedAnswer) return *fixedAnswer;
  return HasNetwork() || IsLoopbackUrl(Settings::Get("serverAddress"));
}

void SetInternetReachable(std::optional<bool> reachable) {
  fixedAnswer = reachable;
}

}  // namespace Engine
