#pragma once

#include "plexa/protocol/query_types.h"

namespace Quendry::Utils {

/// Is called once, with the result or the error.
using ReturnResultDelegate = ReplyCallback;

/// Asks the Plexa server for this device's network address as the server sees it. It needs no
/// session, and passes the reply on unchecked.
QueryRoutine GetIpEnumerator(ReturnResultDelegate result);

/// Starts `GetIpEnumerator` on the window.
RoutineHandle GetIp(ReturnResultDelegate result);

}  // namespace Quendry::Utils
