#pragma once

#include <filesystem>

#include "plexa/storage/s3_records.h"

/// Object storage, reached through the Plexa server, which holds the credentials. Calls use the
/// window's session; without one, only the public bucket's folder "Software/" can be read.
///
/// An error status, a network failure, an "Exception" reply and an HTML page are all failures.
namespace Quendry::S3 {

/// The storage script, as a path below the server's base address.
inline constexpr char S3Website[] = "/utils/authS3.php";
inline constexpr char PublicBucket[] = "quendryplexa";
inline constexpr size_t UploadPartSize = 5 * 1024 * 1024;

/// The two percentages that end a transfer.
inline constexpr int Finished = 100;
inline constexpr int Failed = -1;

/// Gets each object, and then none if the listing was whole. Errors are logged.
using ListObjectsDelegate = std::function<void(const std::optional<S3Object>& object)>;
/// Is called once, with the result or the error.
using ResultDelegate = std::function<void(const S3ObjectRequest& request,
                                          const OptionalText& result, const OptionalText& error)>;
/// Is called for each line of the reply, and once more at the end of a reply without errors.
using SuccessDelegate =
    std::function<void(const S3ObjectRequest& request, const OptionalText& error)>;
/// Is called once; with none after a failure.
using GetObjectTaggingDelegate = std::function<void(const S3ObjectRequest& request,
                                                    const std::optional<std::vector<S3Tag>>& tags)>;
/// Gets the object and then (none, none), or an error.
using GetObjectMetadataDelegate =
    std::function<void(const S3ObjectRequest& request, const std::optional<S3Object>& object,
                       const OptionalText& error)>;
/// Gets 0 at the start, up to 99 after each part, and then `Finished` or `Failed`.
using UploadDelegate = std::function<void(const S3PutObjectPartRequest& request, int percentage)>;

QueryRoutine ListObjects(std::string bucket, ListObjectsDelegate result);
QueryRoutine ListObjects(std::string bucket, OptionalText prefix, ListObjectsDelegate result);
QueryRoutine ListObjects(S3ListRequest request, ListObjectsDelegate result);
/// Runs any operation that answers with objects.
QueryRoutine GetFunction(std::string function, S3ListRequest request, ListObjectsDelegate result);

/// Asks for an address from which the object can be downloaded.
QueryRoutine GetObjectUrl(std::string bucket, std::string key, ResultDelegate result);
QueryRoutine GetObjectUrl(S3ObjectRequest request, ResultDelegate result);

QueryRoutine GetObjectTagging(std::string bucket, std::string key, GetObjectTaggingDelegate result);
QueryRoutine GetObjectTagging(S3ObjectRequest request, GetObjectTaggingDelegate result);

QueryRoutine PutObjectTagging(std::string bucket, std::string key, std::optional<S3TagSet> tags,
                              SuccessDelegate result);
QueryRoutine PutObjectTagging(S3ObjectTagRequest request, SuccessDelegate result);

QueryRoutine PutObjectString(std::string bucket, std::string key, std::string body,
                             SuccessDelegate result, std::optional<S3TagSet> tags = {});
QueryRoutine PutObjectString(S3PutObjectStringRequest request, SuccessDelegate result);

/// Copies within one bucket; the customer key serves for both objects.
QueryRoutine CopyObject(std::string bucket, std::string key, std::string sourceKey,
                        SuccessDelegate result, OptionalText customerKey = {});
QueryRoutine CopyObject(S3CopyObjectRequest request, SuccessDelegate result);

QueryRoutine DeleteObject(std::string bucket, std::string key, SuccessDelegate result,
                          OptionalText customerKey = {});
QueryRoutine DeleteObject(S3ObjectRequest request, SuccessDelegate result);

QueryRoutine GetObjectMetadata(std::string bucket, std::string key,
                               GetObjectMetadataDelegate result, OptionalText customerKey = {});
QueryRoutine GetObjectMetadata(S3ObjectRequest request, GetObjectMetadataDelegate result);
/// Queued requests run on the window, one at a time and in order.
void EnqueueMetadataRequest(S3ObjectRequest request, GetObjectMetadataDelegate result);

// Downloads deliver at most `chunkSize` bytes a call when it is positive, and log their failures.

QueryRoutine GetObject(std::string bucket, std::string key, GetObjectDelegate result,
                       int chunkSize = 0, std::string customerKey = "");
QueryRoutine GetObject(S3ObjectRequest request, GetObjectDelegate result, int chunkSize = 0);
QueryRoutine GetObjectPartial(std::string bucket, std::string key, int64_t offset, int64_t count,
                              GetObjectDelegate result, int chunkSize = 0);
/// Downloads from a plain address. The request only tells the callback what it is receiving.
QueryRoutine UriGet(S3ObjectRequest request, std::string url, GetObjectDelegate result);

// Uploads go in parts and always need a session. One that fails half-way is aborted and logged.

QueryRoutine Upload(std::string bucket, std::string key, std::filesystem::path file,
                    UploadDelegate result, std::string customerKey = "");
QueryRoutine Upload(S3PutObjectPartRequest request, std::filesystem::path file,
                    UploadDelegate result, size_t partSize = UploadPartSize);

}  // namespace Quendry::S3
