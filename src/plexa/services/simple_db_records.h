#pragma once

#include "base/json.h"
#include "plexa/protocol/query_types.h"

// The requests of the item store. Members are named as its script names them, and those without a
// value are not sent. Records are shared by `Ref`, and each is written as what it really is.
namespace Quendry {

/// A value to write.
struct SimpleDbAttribute {
  virtual ~SimpleDbAttribute() = default;
  virtual JsonValue ToJson() const = 0;

  /// True replaces the stored values; none adds to them.
  std::optional<bool> replace;
};

struct SimbleDbString : SimpleDbAttribute {
  JsonValue ToJson() const override;

  OptionalText value;
};

struct SimpleDbMultiString : SimpleDbAttribute {
  JsonValue ToJson() const override;

  std::vector<std::string> value;
};

struct SimpleDbInt : SimpleDbAttribute {
  JsonValue ToJson() const override;

  int value = 0;
};

struct SimpleDbRequest {
  virtual ~SimpleDbRequest() = default;
  virtual JsonValue ToJson() const;
};

struct SimpleDbSelectRequest : SimpleDbRequest {
  JsonValue ToJson() const override;

  std::string SelectExpression;
};

struct GetAttributesRequest : SimpleDbRequest {
  JsonValue ToJson() const override;

  std::string DomainName;
  std::string ItemName;
  /// None asks for all of them.
  OptionalText Attribute;
  bool ConsistentRead = false;
};

struct PutAttributesRequest : SimpleDbRequest {
  JsonValue ToJson() const override;

  std::string DomainName;
  std::string ItemName;
  std::map<std::string, Ref<SimpleDbAttribute>> Attributes;
};

struct DeleteAttributesRequest : SimpleDbRequest {
  JsonValue ToJson() const override;

  std::string DomainName;
  std::string ItemName;
};

}  // namespace Quendry
