#include "plexa/storage/s3_records.h"

#include <nlohmann/json.hpp>

#include "plexa/protocol/request_json.h"

namespace Quendry {

void S3Tag::Read(PlexaRow& row) {
  row.Read("Key", Key);
  row.Read("Value", Value);
}

JsonValue S3Tag::ToJson() const {
  JsonValue record = JsonValue::object();
  PutMember(record, "Key", Key);
  PutMember(record, "Value", Value);
  return record;
}

JsonValue S3TagSet::ToJson() const {
  JsonValue record = JsonValue::object();
  PutMember(record, "TagSet", TagSet);
  return record;
}

JsonValue S3Request::ToJson() const {
  JsonValue record = JsonValue::object();
  PutMember(record, "Region", Region);
  PutMember(record, "Bucket", Bucket);
  return record;
}

JsonValue S3ListRequest::ToJson() const {
  JsonValue record = S3Request::ToJson();
  PutMember(record, "Prefix", Prefix);
  return record;
}

S3ObjectRequest::S3ObjectRequest(std::string bucket, std::string key,
                                 const OptionalText& customerKey)
    : Key(std::move(key)), SSECustomerKey(customerKey) {
  Bucket = std::move(bucket);
  if (customerKey) SSECustomerAlgorithm = "AES256";
}

JsonValue S3ObjectRequest::ToJson() const {
  JsonValue record = S3Request::ToJson();
  PutMember(record, "Key", Key);
  PutMember(record, "SSECustomerAlgorithm", SSECustomerAlgorithm);
  PutMember(record, "SSECustomerKey", SSECustomerKey);
  return record;
}

JsonValue S3PartialObjectRequest::ToJson() const {
  JsonValue record = S3ObjectRequest::ToJson();
  PutMember(record, "Range", Range);
  return record;
}

JsonValue S3CopyObjectRequest::ToJson() const {
  JsonValue record = S3ObjectRequest::ToJson();
  PutMember(record, "CopySource", CopySource);
  PutMember(record, "CopySourceSSECustomerAlgorithm", CopySourceSSECustomerAlgorithm);
  PutMember(record, "CopySourceSSECustomerKey", CopySourceSSECustomerKey);
  return record;
}

JsonValue S3ObjectTagRequest::ToJson() const {
  JsonValue record = S3ObjectRequest::ToJson();
  PutMember(record, "Tagging", Tagging);
  return record;
}

JsonValue S3PutObjectStringRequest::ToJson() const {
  JsonValue record = S3ObjectRequest::ToJson();
  PutMember(record, "Body", Body);
  PutMember(record, "ContentType", ContentType);
  PutMember(record, "Tagging", Tagging);
  return record;
}

JsonValue S3PutObjectPartRequest::ToJson() const {
  JsonValue record = S3PutObjectStringRequest::ToJson();
  PutMember(record, "PartNumber", PartNumber);
  PutMember(record, "UploadId", UploadId);
  return record;
}

JsonValue S3MultipartUploadPart::ToJson() const {
  JsonValue record = JsonValue::object();
  PutMember(record, "PartNumber", PartNumber);
  PutMember(record, "ETag", ETag);
  return record;
}

JsonValue MultipartUpload::ToJson() const {
  JsonValue record = JsonValue::object();
  PutMember(record, "Parts", Parts);
  return record;
}

JsonValue S3CompleteMultipartUploadRequest::ToJson() const {
  JsonValue record = S3ObjectRequest::ToJson();
  PutMember(record, "UploadId", UploadId);
  PutMember(record, "MultipartUpload", MultipartUpload);
  return record;
}

void S3Object::Read(PlexaRow& row) {
  row.Read("Key", Key);
  row.Read("LastModified", LastModified);
  row.Read("ETag", ETag);
  row.Read("StorageClass", StorageClass);
  row.Read("Size", Size);

  // A metadata reply is made of the object's HTTP headers.
  row.Read("last-modified", LastModified);
  row.Read("content-length", Size);
}

}  // namespace Quendry
