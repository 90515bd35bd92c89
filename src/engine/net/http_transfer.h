#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/http_request.h"

namespace Engine {

/// One request under way. Nothing here blocks or calls back: the owner polls, and takes the bytes
/// that have arrived. Destroying the transfer cancels it. Most code wants `Http::Send` instead.
class HttpTransfer {
 public:
  explicit HttpTransfer(const HttpRequest& request);
  ~HttpTransfer();

  /// Moves every transfer forward by what can be done at once. While this one has no news, waits
  /// for some for at most `patience`.
  void Poll(std::chrono::milliseconds patience);

  bool Done() const;
  /// The status of the final reply, known before its first byte; 0 until then.
  int Status() const;
  std::optional<int64_t> ContentLength() const;
  /// The body's bytes that arrived since the last call.
  std::string TakeData();
  /// Why no whole reply arrived; empty when one did or still may.
  const std::string& Failure() const;

 private:
  class Handle;
  std::unique_ptr<Handle> _handle;
};

}  // namespace Engine
