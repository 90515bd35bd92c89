#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>

#include "base/routine.h"
#include "engine/net/http_request.h"

namespace Engine {

/// Takes the body of a reply while it arrives. It is called on the main thread, inside the routine
/// that awaits the request, and never for a reply with an error status.
class HttpReceiver {
 public:
  /// No call of `ReceiveData` brings more than `chunkSize` bytes; 0 sets no limit.
  explicit HttpReceiver(size_t chunkSize = 0) : _chunkSize(chunkSize) {}
  virtual ~HttpReceiver() = default;

  /// Calls `take` with one chunk of the bytes after another.
  void InChunks(std::string_view bytes, const std::function<void(std::string_view)>& take) const;

  /// Comes before the first data, if the server announced a length.
  virtual void ReceiveContentLength(int64_t /*length*/) {}
  /// The bytes are never empty, and valid only during the call.
  virtual void ReceiveData(std::string_view bytes) = 0;
  /// The reply has arrived whole. It does not come after a failure.
  virtual void CompleteContent() {}

 private:
  size_t _chunkSize;
};

namespace Http {

/// Makes the request and ends, on a later frame, with its outcome. Stopping the routine cancels it.
/// The body goes to `receiver`, which must outlive the routine, or else into the response.
///
/// Certificates are verified, and redirects are followed to http and https only. A connection that
/// cannot be made in 30 s, or stays silent for 60 s, is a network error.
RoutineOf<HttpResponse> Send(HttpRequest request, HttpReceiver* receiver = nullptr);

/// For tests, whose virtual clock would outrun any server: lets each frame wait this long for news
/// of a request under way. In the app it is zero.
void SetPatience(std::chrono::milliseconds patience);

}  // namespace Http
}  // namespace Engine
