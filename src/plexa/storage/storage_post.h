#pragma once

#include "plexa/auth.h"
#include "plexa/protocol/plexa_post.h"
#include "plexa/storage/s3_records.h"

// What the storage operations have in common.
namespace Quendry::S3 {

/// The form of a storage operation, with the session's fields when there is one.
PlexaPost StoragePost(const Ref<Auth>& session, const std::string& function,
                      const JsonValue& request);

/// The same for the window's session and with the `Region` field, which all but uploads send. None
/// when there is no session and the request lies outside the public folder.
std::optional<PlexaPost> PermittedPost(const std::string& function, const JsonValue& request);

/// How far a transfer under way has got: 0 to 99, and 0 when its length is not known.
int Percentage(int64_t done, int64_t length);

/// An empty customer key is no key.
OptionalText KeyIfAny(std::string customerKey);

}  // namespace Quendry::S3
