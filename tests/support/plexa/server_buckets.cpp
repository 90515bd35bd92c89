/*
 * Carries out storage requests in memory, on one map from "bucket/key" to bytes and tags. `Run`
 * itself answers the operations that work without a stored object at the request's own path, then
 * passes requests with an `UploadId` to `RunOnUpload` and the rest to `RunOnObject`. Uploaded
 * parts wait in a separate map and become visible as an object only when the upload is completed.
 * A missing object or upload is reported as reply text starting with "Exception: ", not thrown.
 */
#include "support/plexa/server_buckets.h"

#include <sstream>

namespace Testing {
namespace {

using nlohmann::json;

constexpr char Success[] = "Success\n";

// A request without `Tagging` or `TagSet` gives an empty array, so overwriting an object without
// naming tags also clears its old ones.
json TagsOf(const json& request) {
  return request.value("Tagging", json::object()).value("TagSet", json::array());
}

// Both bounds are inclusive, hence the + 1 in the length: "bytes=2-4" on "abcdef" gives first 2,
// last 4 and the three bytes "cde". A last bound past the end is cut off by `substr`.
std::string Slice(const std::string& bytes, const std::string& range) {
  std::istringstream bounds(range.substr(range.find('=') + 1));
  size_t first = 0;
  size_t last = 0;
  char dash = 0;
  // Both numbers are required, so an open range such as "bytes=5-" is refused. An empty object
  // refuses every range, since even 0 is not below its size.
  if (!(bounds >> first >> dash >> last) || first >= bytes.size()) return "Exception: InvalidRange";
  return bytes.substr(first, last - first + 1);
}

}  // namespace

std::string ServerBuckets::Run(const std::string& function, const json& request,
                               const std::string& data) {
  const std::string bucket = request.value("Bucket", "");
  const std::string path = bucket + "/" + request.value("Key", "");
  if (function == "ListObjects") return List(bucket, request.value("Prefix", ""));
  if (function == "PutObject") {
    Objects[path] = {request.value("Body", ""), TagsOf(request)};
    return Success;
  }
  if (function == "DeleteObject") {
    // Erasing a key that is not stored does nothing, and the reply is the same empty text.
    Objects.erase(path);
    return "";
  }
  if (function == "CopyObject") {
    // The source is looked up as it stands, so it must have the form "bucket/key" with no leading
    // slash.
    const auto source = Objects.find(request.value("CopySource", ""));
    if (source == Objects.end()) return "Exception: NoSuchKey";
    // Copies the tags along with the bytes. Inserting into a `std::map` leaves `source` valid.
    Objects[path] = source->second;
    return Success;
  }
  if (function == "CreateMultipartUpload") {
    // The counter only goes up, so the id of a finished upload is not given out again; the first
    // is "upload-1".
    const std::string id = "upload-" + std::to_string(++_lastUpload);
    _uploads[id] = {};
    return id;
  }
  if (request.contains("UploadId")) return RunOnUpload(function, path, request, data);
  return RunOnObject(function, path, request);
}

std::string ServerBuckets::List(const std::string& bucket, const std::string& prefix) const {
  std::string reply;
  for (const auto& [path, object] : Objects) {
    // The slash keeps bucket "a" from also listing the objects of bucket "ab".
    if (!path.starts_with(bucket + "/" + prefix)) continue;
    const json line = {{"Key", path.substr(bucket.size() + 1)},
                       {"LastModified", "2024-03-01T08:30:00+00:00"},
                       {"ETag", "\"object\""},
                       {"StorageClass", "STANDARD"},
                       {"Size", object.Bytes.size()}};
    reply += line.dump() + "\n";
  }
  return reply;
}

std::string ServerBuckets::RunOnObject(const std::string& function, const std::string& path,
                                       const json& request) {
  const auto found = Objects.find(path);
  // Checked before the function name, so even an unknown function gets "NoSuchKey" when the object
  // is missing.
  if (found == Objects.end()) return "Exception: NoSuchKey";
  StoredObject& object = found->second;

  if (function == "GetObject") return DownloadPrefix + path;
  if (function == "GetObject2") return object.Bytes;
  if (function == "GetObject-Partial") return Slice(object.Bytes, request.value("Range", ""));
  if (function == "GetObjectTagging") return object.Tags.dump();
  if (function == "PutObjectTagging") {
    object.Tags = TagsOf(request);
    return Success;
  }
  if (function == "HeadObject") {
    const json headers = {{"content-length", std::to_string(object.Bytes.size())},
                          {"last-modified", "Fri, 01 Mar 2024 08:30:00 GMT"},
                          {"etag", "\"object\""}};
    return headers.dump();
  }
  return "Exception: unknown storage function " + function;
}

std::string ServerBuckets::RunOnUpload(const std::string& function, const std::string& path,
                                       const json& request, const std::string& data) {
  const auto upload = _uploads.find(request.at("UploadId"));
  if (upload == _uploads.end()) return "Exception: NoSuchUpload";
  std::map<std::string, std::string>& parts = upload->second;

  if (function == "UploadPart") {
    // Part number 2 gets the tag "part-2", with the quotes as part of the text. Sending the same
    // number again replaces that part's bytes.
    const std::string tag = "\"part-" + request.at("PartNumber").dump() + "\"";
    parts[tag] = data;
    return tag;
  }
  if (function == "CompleteMultipartUpload") {
    StoredObject object;
    // The order of the request's list decides the order of the bytes, not the part numbers, and
    // parts left off the list are dropped. An unknown tag makes `at` throw before anything is
    // stored or erased.
    for (const json& part : request.at("MultipartUpload").at("Parts")) {
      object.Bytes += parts.at(part.at("ETag"));
    }
    Objects[path] = std::move(object);
  }
  // Reached after completion, but also by any other function that names a known upload, which
  // discards its parts without storing an object.
  _uploads.erase(upload);
  return Success;
}

}  // namespace Testing
