#include "plexa/services/simple_db_records.h"

#include <nlohmann/json.hpp>

#include "plexa/protocol/request_json.h"

namespace Quendry {

JsonValue SimpleDbAttribute::ToJson() const {
  JsonValue record = JsonValue::object();
  PutMember(record, "replace", replace);
  return record;
}

JsonValue SimbleDbString::ToJson() const {
  JsonValue record = SimpleDbAttribute::ToJson();
  PutMember(record, "value", value);
  return record;
}

JsonValue SimpleDbMultiString::ToJson() const {
  JsonValue record = SimpleDbAttribute::ToJson();
  PutMember(record, "value", value);
  return record;
}

JsonValue SimpleDbInt::ToJson() const {
  JsonValue record = SimpleDbAttribute::ToJson();
  PutMember(record, "value", value);
  return record;
}

JsonValue SimpleDbRequest::ToJson() const {
  return JsonValue::object();
}

JsonValue SimpleDbSelectRequest::ToJson() const {
  JsonValue record = JsonValue::object();
  PutMember(record, "SelectExpression", SelectExpression);
  return record;
}

JsonValue GetAttributesRequest::ToJson() const {
  JsonValue record = JsonValue::object();
  PutMember(record, "DomainName", DomainName);
  PutMember(record, "ItemName", ItemName);
  PutMember(record, "Attribute", Attribute);
  PutMember(record, "ConsistentRead", ConsistentRead);
  return record;
}

JsonValue PutAttributesRequest::ToJson() const {
  JsonValue record = JsonValue::object();
  PutMember(record, "DomainName", DomainName);
  PutMember(record, "ItemName", ItemName);
  PutMember(record, "Attributes", Attributes);
  return record;
}

JsonValue DeleteAttributesRequest::ToJson() const {
  JsonValue record = JsonValue::object();
  PutMember(record, "DomainName", DomainName);
  PutMember(record, "ItemName", ItemName);
  return record;
}

}  // namespace Quendry
