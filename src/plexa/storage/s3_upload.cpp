#include <fstream>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "plexa/protocol/secrets.h"
#include "plexa/storage/s3.h"
#include "plexa/storage/storage_post.h"

namespace Quendry::S3 {
namespace {

/// One upload, from its start on the server to its completion or abort.
class FileUpload : public Object {
 public:
  void Init(Ref<Auth> session, S3PutObjectPartRequest request, UploadDelegate progress) {
    _session = std::move(session);
    _request = std::move(request);
    _progress = std::move(progress);
  }

  QueryRoutine Run(std::filesystem::path file, size_t partSize) {
    if (file.extension() == ".pdf") _request.ContentType = "application/pdf";
    if (file.extension() == ".json") _request.ContentType = "application/json";

    // Opened before the first wait, as the next print job may replace the file meanwhile.
    _file.open(file, std::ios::binary | std::ios::ate);
    bool succeeded = co_await Create();
    if (succeeded) {
      Notify(_progress, _request, 0);
      succeeded = co_await SendParts(file, partSize) && co_await Complete();
      if (!succeeded) co_await AbortMultipartUpload();
    }
    Notify(_progress, _request, succeeded ? Finished : Failed);
    co_return succeeded;
  }

 private:
  /// Gives the reply, or logs what went wrong and gives none.
  RoutineOf<OptionalText> Post(std::string function, JsonValue request,
                               std::optional<Engine::HttpFilePart> file = {}) {
    PlexaPost post = StoragePost(_session, function, request);
    post.Form.File = std::move(file);
    const Engine::HttpResponse response = co_await PostToPlexa(std::move(post));
    const OptionalText error = ReplyError(response);
    if (!error) co_return response.Body;

    Error::WriteLine(*error);
    if (function == "UploadPart" && response.Succeeded())
      Error::WriteLine(MaskSecrets(Json::ToString(request)));
    co_return std::nullopt;
  }

  QueryRoutine Create() {
    _request.UploadId = co_await Post("CreateMultipartUpload", _request.ToJson());
    if (_request.UploadId == "") Error::WriteLine("UploadId is null!");
    co_return !_request.UploadId.value_or("").empty();
  }

  QueryRoutine SendParts(std::filesystem::path path, size_t partSize) {
    const int64_t length = _file.tellg();
    _file.seekg(0);

    for (int64_t sent = 0; _file && sent < length;) {
      std::string bytes(std::min<size_t>(partSize, length - sent), '\0');
      if (!_file.read(bytes.data(), std::ssize(bytes))) break;
      sent += std::ssize(bytes);
      if (!co_await SendPart(std::move(bytes))) co_return false;
      Notify(_progress, _request, Percentage(sent, length));
    }
    if (!_file) Error::WriteLine("S3.Upload cannot read " + path.string());
    co_return static_cast<bool>(_file);
  }

  QueryRoutine SendPart(std::string bytes) {
    _request.PartNumber = static_cast<int>(_parts.size()) + 1;
    if (_request.PartNumber > 1) _request.Tagging.reset();
    const OptionalText tag = co_await Post("UploadPart", _request.ToJson(),
                                           Engine::HttpFilePart{"datafile", std::move(bytes)});
    if (tag) _parts.push_back({_request.PartNumber, *tag});
    co_return tag.has_value();
  }

  QueryRoutine Complete() {
    S3CompleteMultipartUploadRequest request(_request.Bucket, _request.Key);
    request.Region = _request.Region;
    request.UploadId = _request.UploadId;
    request.MultipartUpload.Parts = _parts;
    co_return (co_await Post("CompleteMultipartUpload", request.ToJson())).has_value();
  }

  Routine AbortMultipartUpload() {
    if (!Window::PlexaAuth()) {
      Error::WriteLine("S3.AbortMutlipartUpload auth missing!");
      co_return;
    }
    S3PutObjectPartRequest request(_request.Bucket, _request.Key);
    request.Region = _request.Region;
    request.UploadId = _request.UploadId;
    co_await Post("AbortMultipartUpload", request.ToJson());
  }

  Ref<Auth> _session;
  S3PutObjectPartRequest _request;
  UploadDelegate _progress;
  std::ifstream _file;
  std::vector<S3MultipartUploadPart> _parts;
};

}  // namespace

QueryRoutine Upload(std::string bucket, std::string key, std::filesystem::path file,
                    UploadDelegate result, std::string customerKey) {
  return Upload(S3PutObjectPartRequest(bucket, key, KeyIfAny(customerKey)), file, result);
}

QueryRoutine Upload(S3PutObjectPartRequest request, std::filesystem::path file,
                    UploadDelegate result, size_t partSize) {
  if (partSize == 0) throw std::invalid_argument("A part must hold at least one byte");
  if (!Files::IsFile(file)) {
    Notify(result, request, Failed);
    co_return false;
  }
  const Ref<Auth> session = Window::PlexaAuth();
  if (!session) {
    Notify(result, request, Failed);
    Error::WriteLine("S3.Upload auth missing!");
    co_return false;
  }
  co_return co_await Make<FileUpload>(session, request, result)->Run(file, partSize);
}

}  // namespace Quendry::S3
