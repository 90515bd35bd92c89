#include "plexa/services/dynamo_records.h"

#include <nlohmann/json.hpp>

#include "plexa/protocol/request_json.h"

namespace Quendry {

JsonValue DynamoAttributeString::ToJson() const {
  JsonValue record = JsonValue::object();
  PutMember(record, "S", S);
  return record;
}

JsonValue DynamoAttributeStringList::ToJson() const {
  JsonValue record = JsonValue::object();
  PutMember(record, "L", L);
  return record;
}

JsonValue DynamoAttributeStringSets::ToJson() const {
  JsonValue record = JsonValue::object();
  PutMember(record, "SS", SS);
  return record;
}

JsonValue DynamoAttributeBool::ToJson() const {
  JsonValue record = JsonValue::object();
  PutMember(record, "BOOL", BOOL);
  return record;
}

JsonValue DynamoAttributeAll::ToJson() const {
  JsonValue record = JsonValue::object();
  PutMember(record, "B", B);
  PutMember(record, "BOOL", BOOL);
  PutMember(record, "BS", BS);
  PutMember(record, "L", L);
  PutMember(record, "M", M);
  PutMember(record, "N", N);
  PutMember(record, "NS", NS);
  PutMember(record, "NULL", Null);
  PutMember(record, "S", S);
  PutMember(record, "SS", SS);
  return record;
}

JsonValue DynamoUpdateAction::ToJson() const {
  JsonValue record = JsonValue::object();
  PutMember(record, "Action", Action);
  PutMember(record, "Value", Value);
  return record;
}

JsonValue DynamoRequest::ToJson() const {
  JsonValue record = JsonValue::object();
  PutMember(record, "TableName", TableName);
  return record;
}

JsonValue DynamoQueryRequest::ToJson() const {
  JsonValue record = DynamoRequest::ToJson();
  PutMember(record, "IndexName", IndexName);
  PutMember(record, "Limit", Limit);
  PutMember(record, "KeyConditionExpression", KeyConditionExpression);
  PutMember(record, "ExpressionAttributeValues", ExpressionAttributeValues);
  return record;
}

JsonValue DynamoUpdateItemRequest::ToJson() const {
  JsonValue record = DynamoRequest::ToJson();
  PutMember(record, "Key", Key);
  PutMember(record, "AttributeUpdates", AttributeUpdates);
  return record;
}

JsonValue DynamoPutItemRequest::ToJson() const {
  JsonValue record = DynamoRequest::ToJson();
  PutMember(record, "Item", Item);
  return record;
}

JsonValue DynamoDeleteItemRequest::ToJson() const {
  JsonValue record = DynamoRequest::ToJson();
  PutMember(record, "Key", Key);
  PutMember(record, "KeyConditionExpression", KeyConditionExpression);
  PutMember(record, "ExpressionAttributeValues", ExpressionAttributeValues);
  return record;
}

JsonValue DynamoBatchGetItemRequest::ToJson() const {
  JsonValue record = DynamoRequest::ToJson();
  PutMember(record, "Keys", Keys);
  PutMember(record, "AttributesToGet", AttributesToGet);
  return record;
}

}  // namespace Quendry
