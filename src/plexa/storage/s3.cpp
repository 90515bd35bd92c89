#include "plexa/storage/s3.h"

#include <deque>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/scope_exit.h"
#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "plexa/protocol/chunk_handler.h"
#include "plexa/storage/storage_post.h"

namespace Quendry::S3 {
namespace {

/// Keeps the device awake while a reply arrives.
class S3ChunkHandler : public ChunkHandler {
 public:
  using ChunkHandler::ChunkHandler;

  void ReceiveData(std::string_view bytes) override {
    Window::ResetIdleTimeout();
    ChunkHandler::ReceiveData(bytes);
  }
};

/// Posts one operation. Those that get something of an object answer with one text, the others
/// line by line.
QueryRoutine Function(std::string function, JsonValue request, ReplyCallback result) {
  std::optional<PlexaPost> post = PermittedPost(function, request);
  if (!post) {
    result(std::nullopt, "Exception: auth missing!");
    co_return false;
  }
  if (!function.starts_with("GetObject")) {
    co_return co_await ChunkHandler::Stream(std::move(*post), Make<S3ChunkHandler>(result));
  }
  const Engine::HttpResponse response = co_await PostToPlexa(std::move(*post));
  const OptionalText error = ReplyError(response);
  result(error ? OptionalText() : response.Body, error);
  co_return !error;
}

/// Posts an operation whose lines describe objects. An unreadable one is delivered as an error.
QueryRoutine ReadObjects(std::string function, JsonValue request, RecordCallback<S3Object> result) {
  bool readable = true;
  const ReplyCallback read = [&](const OptionalText& line, const OptionalText& error) {
    if (!line) {
      if (error || readable) result(std::nullopt, error);
    } else if (std::optional<S3Object> object = ReadRecord<S3Object>(*line)) {
      object->Bucket = request.at("Bucket").get<std::string>();
      result(object, std::nullopt);
    } else {
      readable = false;
      result(std::nullopt, UnexplainedFailure);
    }
  };
  const bool answered = co_await Function(function, request, read);
  co_return (answered && readable);
}

template <class Request>
QueryRoutine Write(const char* function, const Request& request, const SuccessDelegate& result) {
  return Function(function, request.ToJson(),
                  [request, result](const OptionalText&, const OptionalText& error) {
                    Notify(result, request, error);
                  });
}

struct MetadataRequest {
  S3ObjectRequest Request;
  GetObjectMetadataDelegate Result;
};

/// The running request at the head, and the waiting ones behind it.
std::deque<MetadataRequest>& MetadataRequests() {
  static std::deque<MetadataRequest> requests;
  return requests;
}

Routine RunMetadataRequests(MetadataRequest first) {
  std::deque<MetadataRequest>& requests = MetadataRequests();
  requests.push_back(std::move(first));
  // Requests left behind by a stopped runner would keep the next one from starting.
  const ScopeExit forget([&requests] { requests.clear(); });
  for (; !requests.empty(); requests.pop_front()) {
    try {
      co_await GetObjectMetadata(requests.front().Request, requests.front().Result);
    } catch (const std::exception&) {
      LogException(std::current_exception());
    }
  }
}

}  // namespace

QueryRoutine ListObjects(std::string bucket, ListObjectsDelegate result) {
  return ListObjects(bucket, std::nullopt, result);
}

QueryRoutine ListObjects(std::string bucket, OptionalText prefix, ListObjectsDelegate result) {
  return ListObjects(S3ListRequest{{.Bucket = bucket}, prefix}, result);
}

QueryRoutine ListObjects(S3ListRequest request, ListObjectsDelegate result) {
  return GetFunction("ListObjects", request, result);
}

QueryRoutine GetFunction(std::string function, S3ListRequest request, ListObjectsDelegate result) {
  const auto report = [result](const std::optional<S3Object>& object, const OptionalText& error) {
    if (error) {
      Error::WriteLine(*error);
    } else {
      Notify(result, object);
    }
  };
  return ReadObjects(function, request.ToJson(), report);
}

QueryRoutine GetObjectUrl(std::string bucket, std::string key, ResultDelegate result) {
  return GetObjectUrl({bucket, key}, result);
}

QueryRoutine GetObjectUrl(S3ObjectRequest request, ResultDelegate result) {
  const auto report = [request, result](const OptionalText& url, const OptionalText& error) {
    Notify(result, request, url, error);
  };
  return Function("GetObject", request.ToJson(), report);
}

QueryRoutine GetObjectTagging(std::string bucket, std::string key,
                              GetObjectTaggingDelegate result) {
  return GetObjectTagging({bucket, key}, result);
}

QueryRoutine GetObjectTagging(S3ObjectRequest request, GetObjectTaggingDelegate result) {
  std::optional<std::vector<S3Tag>> tags;
  const ReplyCallback read = [&](const OptionalText& reply, const OptionalText&) {
    if (reply && !reply->empty()) tags = ReadRecords<S3Tag>(*reply);
  };
  co_await Function("GetObjectTagging", request.ToJson(), read);
  Notify(result, request, tags);
  co_return tags.has_value();
}

QueryRoutine PutObjectTagging(std::string bucket, std::string key, std::optional<S3TagSet> tags,
                              SuccessDelegate result) {
  S3ObjectTagRequest request(bucket, key);
  request.Tagging = std::move(tags);
  return PutObjectTagging(request, result);
}

QueryRoutine PutObjectTagging(S3ObjectTagRequest request, SuccessDelegate result) {
  return Write("PutObjectTagging", request, result);
}

QueryRoutine PutObjectString(std::string bucket, std::string key, std::string body,
                             SuccessDelegate result, std::optional<S3TagSet> tags) {
  S3PutObjectStringRequest request(bucket, key);
  request.Body = std::move(body);
  request.Tagging = std::move(tags);
  return PutObjectString(request, result);
}

QueryRoutine PutObjectString(S3PutObjectStringRequest request, SuccessDelegate result) {
  return Write("PutObject", request, result);
}

QueryRoutine CopyObject(std::string bucket, std::string key, std::string sourceKey,
                        SuccessDelegate result, OptionalText customerKey) {
  S3CopyObjectRequest request(bucket, key, customerKey);
  request.CopySource = bucket + "/" + sourceKey;
  request.CopySourceSSECustomerAlgorithm = request.SSECustomerAlgorithm;
  request.CopySourceSSECustomerKey = request.SSECustomerKey;
  return CopyObject(request, result);
}

QueryRoutine CopyObject(S3CopyObjectRequest request, SuccessDelegate result) {
  return Write("CopyObject", request, result);
}

QueryRoutine DeleteObject(std::string bucket, std::string key, SuccessDelegate result,
                          OptionalText customerKey) {
  return DeleteObject({bucket, key, customerKey}, result);
}

QueryRoutine DeleteObject(S3ObjectRequest request, SuccessDelegate result) {
  return Write("DeleteObject", request, result);
}

QueryRoutine GetObjectMetadata(std::string bucket, std::string key,
                               GetObjectMetadataDelegate result, OptionalText customerKey) {
  return GetObjectMetadata({bucket, key, customerKey}, result);
}

QueryRoutine GetObjectMetadata(S3ObjectRequest request, GetObjectMetadataDelegate result) {
  const auto report = [request, result](const std::optional<S3Object>& object,
                                        const OptionalText& error) {
    Notify(result, request, object, error);
  };
  return ReadObjects("HeadObject", request.ToJson(), report);
}

void EnqueueMetadataRequest(S3ObjectRequest request, GetObjectMetadataDelegate result) {
  MetadataRequest pair{std::move(request), std::move(result)};
  if (MetadataRequests().empty()) {
    Window::RunCoroutine(RunMetadataRequests(std::move(pair)));
  } else {
    MetadataRequests().push_back(std::move(pair));
  }
}

}  // namespace Quendry::S3
