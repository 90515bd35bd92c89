#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "base/strings.h"
#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "plexa/protocol/secrets.h"
#include "plexa/storage/s3.h"
#include "plexa/storage/storage_post.h"

namespace Quendry {
namespace S3 {
namespace {

constexpr std::string_view ErrorPrefix = "Exception:";
constexpr size_t MaxLoggedReply = 4096;

/// Passes an object's bytes on with the progress. It holds the first few back until they show that
/// the reply is not the server's error text or an error page.
class S3DownloadFile : public Engine::HttpReceiver {
 public:
  S3DownloadFile(S3ObjectRequest request, GetObjectDelegate handler, int chunkSize)
      : HttpReceiver(std::max(chunkSize, 0)),
        _request(std::move(request)),
        _handler(std::move(handler)) {}

  void ReceiveContentLength(int64_t length) override { _contentLength = length; }

  void ReceiveData(std::string_view bytes) override {
    Window::ResetIdleTimeout();
    if (_accepted) {
      Pass(bytes);
    } else if (_beginning.size() < MaxLoggedReply) {
      _beginning += bytes;
      if (_beginning.size() >= ErrorPrefix.size()) Judge();
    }
  }

  void CompleteContent() override {
    if (!_accepted) Judge();
  }

  /// Makes the one report that ends the download, unless the last data carried it.
  bool Conclude(const Engine::HttpResponse& response) {
    if (_finished) return true;
    const bool succeeded = response.Succeeded() && _accepted;
    if (!succeeded)
      Error::WriteLine(response.Succeeded() ? MaskSecrets(_beginning) : FailureText(response));
    Notify(_handler, _request, std::nullopt, succeeded ? Finished : Failed);
    return succeeded;
  }

 private:
  void Judge() {
    const bool wantsHtml =
        EndsWithIgnoreCase(_request.Key, ".html") || EndsWithIgnoreCase(_request.Key, ".htm");
    _accepted = !_beginning.starts_with(ErrorPrefix) && (wantsHtml || !IsHtmlPage(_beginning));
    if (_accepted) InChunks(_beginning, [this](std::string_view chunk) { Pass(chunk); });
  }

  void Pass(std::string_view bytes) {
    _downloaded += std::ssize(bytes);
    _finished = _contentLength > 0 && _downloaded >= _contentLength;
    Notify(_handler, _request, bytes,
           _finished ? Finished : Percentage(_downloaded, _contentLength));
  }

  S3ObjectRequest _request;
  GetObjectDelegate _handler;
  std::string _beginning;
  int64_t _downloaded = 0;
  int64_t _contentLength = 0;
  bool _accepted = false;
  bool _finished = false;
};

template <class Request>
QueryRoutine FunctionGet2(std::string function, Request request, GetObjectDelegate result,
                          int chunkSize) {
  std::optional<PlexaPost> post = PermittedPost(function, request.ToJson());
  if (!post) {
    Notify(result, request, std::nullopt, Failed);
    Error::WriteLine("S3.FunctionGet2 " + function + " auth missing!");
    co_return false;
  }
  S3DownloadFile download(request, result, chunkSize);
  co_return download.Conclude(co_await PostToPlexa(std::move(*post), &download));
}

}  // namespace

QueryRoutine GetObject(std::string bucket, std::string key, GetObjectDelegate result, int chunkSize,
                       std::string customerKey) {
  return GetObject({bucket, key, KeyIfAny(customerKey)}, result, chunkSize);
}

QueryRoutine GetObject(S3ObjectRequest request, GetObjectDelegate result, int chunkSize) {
  return FunctionGet2("GetObject2", request, result, chunkSize);
}

QueryRoutine GetObjectPartial(std::string bucket, std::string key, int64_t offset, int64_t count,
                              GetObjectDelegate result, int chunkSize) {
  S3PartialObjectRequest request(bucket, key);
  request.Range = fmt::format("bytes={}-{}", offset, offset + count - 1);
  return FunctionGet2("GetObject-Partial", request, result, chunkSize);
}

QueryRoutine UriGet(S3ObjectRequest request, std::string url, GetObjectDelegate result) {
  S3DownloadFile download(request, result, /*chunkSize=*/0);
  co_return download.Conclude(co_await Engine::Http::Send({url}, &download));
}

}  // namespace S3

RoutineHandle S3Object::GetFile(GetObjectDelegate result, int chunkSize) const {
  return Window::RunCoroutine(S3::GetObject(Bucket, Key, std::move(result), chunkSize));
}

}  // namespace Quendry
