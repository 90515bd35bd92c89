#pragma once

#include "base/json.h"
#include "plexa/protocol/plexa_row.h"

// The requests and replies of the storage proxy. Members are named as the storage service names
// them, and those without a value are not sent.
namespace Quendry {

struct S3Tag {
  JsonValue ToJson() const;
  void Read(PlexaRow& row);

  std::string Key;
  std::string Value;
};

struct S3TagSet {
  JsonValue ToJson() const;

  std::vector<S3Tag> TagSet;
};

struct S3Request {
  JsonValue ToJson() const;

  std::string Region = "us-west-1";
  std::string Bucket;
};

struct S3ListRequest : S3Request {
  JsonValue ToJson() const;

  OptionalText Prefix;
};

struct S3ObjectRequest : S3Request {
  S3ObjectRequest() = default;
  /// With a `customerKey` of 32 characters, the service keeps the object enciphered under it.
  S3ObjectRequest(std::string bucket, std::string key, const OptionalText& customerKey = {});

  JsonValue ToJson() const;

  std::string Key;
  OptionalText SSECustomerAlgorithm;
  OptionalText SSECustomerKey;
};

struct S3PartialObjectRequest : S3ObjectRequest {
  using S3ObjectRequest::S3ObjectRequest;
  JsonValue ToJson() const;

  /// "bytes=first-last", both inclusive.
  OptionalText Range;
};

struct S3CopyObjectRequest : S3ObjectRequest {
  using S3ObjectRequest::S3ObjectRequest;
  JsonValue ToJson() const;

  /// "bucket/key".
  OptionalText CopySource;
  OptionalText CopySourceSSECustomerAlgorithm;
  OptionalText CopySourceSSECustomerKey;
};

struct S3ObjectTagRequest : S3ObjectRequest {
  using S3ObjectRequest::S3ObjectRequest;
  JsonValue ToJson() const;

  std::optional<S3TagSet> Tagging;
};

struct S3PutObjectStringRequest : S3ObjectRequest {
  using S3ObjectRequest::S3ObjectRequest;
  JsonValue ToJson() const;

  OptionalText Body;
  OptionalText ContentType;
  std::optional<S3TagSet> Tagging;
};

/// Describes a whole multipart upload, which fills in the last two members as it goes.
struct S3PutObjectPartRequest : S3PutObjectStringRequest {
  using S3PutObjectStringRequest::S3PutObjectStringRequest;
  JsonValue ToJson() const;

  int PartNumber = 0;
  OptionalText UploadId;
};

struct S3MultipartUploadPart {
  JsonValue ToJson() const;

  int PartNumber = 0;
  std::string ETag;
};

struct MultipartUpload {
  JsonValue ToJson() const;

  std::vector<S3MultipartUploadPart> Parts;
};

struct S3CompleteMultipartUploadRequest : S3ObjectRequest {
  using S3ObjectRequest::S3ObjectRequest;
  JsonValue ToJson() const;

  OptionalText UploadId;
  Quendry::MultipartUpload MultipartUpload;
};

/// Follows a download. The percentage is 0 to 99 while data arrives, and then once either 100, with
/// or without the last data, or -1 for any failure. The data is valid only during the call.
using GetObjectDelegate = std::function<void(const S3ObjectRequest& request,
                                             std::optional<std::string_view> data, int percentage)>;

/// A stored object, as a listing or a metadata reply describes it.
struct S3Object {
  /// Starts the object's download on the window.
  RoutineHandle GetFile(GetObjectDelegate result, int chunkSize) const;

  void Read(PlexaRow& row);

  std::string Key;
  DateTime LastModified;
  std::string ETag;
  std::string StorageClass;
  int64_t Size = 0;
  std::string Bucket;
};

}  // namespace Quendry
