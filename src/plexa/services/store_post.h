#pragma once

#include "base/json.h"
#include "plexa/protocol/plexa_post.h"

// What the table store and the item store have in common.
namespace Quendry {

/// The form of one operation. These two scripts take neither a session nor a proof.
PlexaPost StorePost(std::string_view path, const std::string& function, const JsonValue& request);

/// Posts an operation that writes, and calls back once: with its error, or with none.
QueryRoutine WriteToStore(PlexaPost post, std::function<void(const OptionalText& error)> result);

}  // namespace Quendry
