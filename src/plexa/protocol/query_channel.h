#pragma once

#include "plexa/protocol/query_types.h"

namespace Quendry {

class Auth;

/// Where a row query goes, and on whose behalf. `Auth` makes channels: `session->Teacher()`.
struct QueryChannel {
  /// Empty on the limited channel, whose functions carry the prefix "SSO_".
  Ref<Auth> Session;
  std::string Endpoint;
  std::string StudentId = {};
};

/// Runs one server function. Each line of the reply reaches `result` as a row or, when it begins
/// with "Exception:", as an error; then comes the end mark. An HTTP or network failure gives one
/// error and no end mark. A session that has expired and cannot be renewed, or a type list that
/// does not fit the parameters, is logged and gives no delivery at all.
QueryRoutine RunQuery(QueryChannel channel, ServerCall call, ReplyCallback result = {});

/// Delivers the last row that `find` answers, once and without an end mark. When it answers none,
/// runs `insert` and delivers the reply of a second `find`. When it fails, delivers its error and
/// inserts nothing.
QueryRoutine RunFindOrInsert(QueryChannel channel, ServerCall find, ServerCall insert,
                             ReplyCallback result);

/// Logs each error behind `prefix`, and passes every delivery on to `next`.
ReplyCallback LoggingErrors(std::string prefix, ReplyCallback next = {});

/// Keeps the last error in `error`, which must outlive the query.
ReplyCallback KeepingError(OptionalText& error);

/// Calls `change` when a row arrives, which is how the server confirms a change, and passes every
/// delivery on to `next`.
ReplyCallback WhenConfirmed(std::function<void()> change, ReplyCallback next = {});

/// Passes deliveries on until an error comes, and from then on only errors.
ReplyCallback NothingButErrorsAfterOne(ReplyCallback next);

}  // namespace Quendry
