#pragma once

#include <map>
#include <optional>
#include <string>

#include "support/plexa/server_buckets.h"
#include "support/plexa/server_request.h"
#include "support/plexa/server_tables.h"

namespace Testing {

/// The scripts of the stand-in server, without HTTP: each checks a request's proof and session
/// and answers from the tables and buckets.
class ServerScripts {
 public:
  ServerTables Tables;
  ServerBuckets Buckets;
  /// The `expires` of sessions opened from now on.
  std::string SessionExpiry = "2999-01-01 00:00:00";

  /// The reply's body, or none when there is no script at the request's path.
  std::optional<std::string> Answer(const ServerRequest& request);

  /// Forgets every session, so that only a new sign-in helps.
  void DropSessions() { _sessions.clear(); }

 private:
  std::string SignIn(const ServerRequest& request);
  std::optional<nlohmann::json> FindAccount(const std::string& name, const std::string& password);
  std::string Query(const ServerRequest& request, ServerLevel level);
  std::string Storage(const ServerRequest& request);
  std::string Email(const ServerRequest& request) const;
  std::string Speech(const ServerRequest& request) const;

  std::map<std::string, nlohmann::json> _sessions;
  int _lastSession = 0;
};

}  // namespace Testing
