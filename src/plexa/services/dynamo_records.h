#pragma once

#include <limits>
#include <memory>

#include "base/json.h"
#include "plexa/protocol/query_types.h"

// The requests of the table store. Members are named as the service names them, and those without
// a value are not sent. Records are shared by `Ref`, and each is written as what it really is.
namespace Quendry {

/// Any JSON value that the caller has built, or none.
using AnyJson = std::shared_ptr<const JsonValue>;

/// A value with its type.
struct DynamoAttribute {
  virtual ~DynamoAttribute() = default;
  virtual JsonValue ToJson() const = 0;
};

using DynamoAttributes = std::map<std::string, Ref<DynamoAttribute>>;

struct DynamoAttributeString : DynamoAttribute {
  explicit DynamoAttributeString(OptionalText text = {}) : S(std::move(text)) {}
  JsonValue ToJson() const override;

  OptionalText S;
};

struct DynamoAttributeStringList : DynamoAttribute {
  JsonValue ToJson() const override;

  std::optional<std::vector<DynamoAttributeString>> L;
};

struct DynamoAttributeStringSets : DynamoAttribute {
  JsonValue ToJson() const override;

  std::optional<std::vector<std::string>> SS;
};

struct DynamoAttributeBool : DynamoAttribute {
  JsonValue ToJson() const override;

  bool BOOL = false;
};

struct DynamoAttributeAll : DynamoAttribute {
  JsonValue ToJson() const override;

  AnyJson B;
  bool BOOL = false;
  std::optional<std::vector<AnyJson>> BS;
  std::optional<std::vector<Ref<DynamoAttribute>>> L;
  std::optional<DynamoAttributes> M;
  OptionalText N;
  std::optional<std::vector<std::string>> NS;
  /// Sent as "NULL".
  bool Null = false;
  OptionalText S;
  std::optional<std::vector<std::string>> SS;
};

struct DynamoUpdateAction {
  JsonValue ToJson() const;

  OptionalText Action;
  Ref<DynamoAttribute> Value;
};

struct DynamoRequest {
  explicit DynamoRequest(std::string table = "") : TableName(std::move(table)) {}
  virtual ~DynamoRequest() = default;
  virtual JsonValue ToJson() const;

  std::string TableName;
};

struct DynamoQueryRequest : DynamoRequest {
  using DynamoRequest::DynamoRequest;
  JsonValue ToJson() const override;

  OptionalText IndexName;
  int Limit = std::numeric_limits<int>::max();
  OptionalText KeyConditionExpression;
  std::optional<DynamoAttributes> ExpressionAttributeValues;
};

struct DynamoUpdateItemRequest : DynamoRequest {
  using DynamoRequest::DynamoRequest;
  JsonValue ToJson() const override;

  std::optional<DynamoAttributes> Key;
  std::optional<std::map<std::string, DynamoUpdateAction>> AttributeUpdates;
};

struct DynamoPutItemRequest : DynamoRequest {
  using DynamoRequest::DynamoRequest;
  JsonValue ToJson() const override;

  AnyJson Item;
};

struct DynamoDeleteItemRequest : DynamoRequest {
  using DynamoRequest::DynamoRequest;
  JsonValue ToJson() const override;

  AnyJson Key;
  OptionalText KeyConditionExpression;
  std::optional<std::map<std::string, DynamoAttributeString>> ExpressionAttributeValues;
};

struct DynamoBatchGetItemRequest : DynamoRequest {
  using DynamoRequest::DynamoRequest;
  JsonValue ToJson() const override;

  std::optional<DynamoAttributes> Keys;
  std::optional<std::vector<std::string>> AttributesToGet;
};

}  // namespace Quendry
