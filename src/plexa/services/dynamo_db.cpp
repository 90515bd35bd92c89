#include "plexa/services/dynamo_db.h"

#include <nlohmann/json.hpp>

#include "frame/window/window.h"
#include "plexa/protocol/chunk_handler.h"
#include "plexa/protocol/request_json.h"
#include "plexa/services/store_post.h"

namespace Quendry::DynamoDb {
namespace {

DynamoAttributes OneText(const std::string& name, const std::string& value) {
  return {{name, Make<DynamoAttributeString>(value)}};
}

}  // namespace

void Scan(const std::string& table, ResultDelegate result) {
  Scan(Make<DynamoRequest>(table), result);
}

void Scan(Ref<DynamoRequest> request, ResultDelegate result) {
  Function("Scan", request, result);
}

void Query(const std::string& table, OptionalText index, const std::string& left,
           const std::string& comparison, const std::string& value, int limit,
           ResultDelegate result) {
  const auto request = Make<DynamoQueryRequest>(table);
  request->IndexName = std::move(index);
  request->Limit = limit;
  request->KeyConditionExpression = left + " " + comparison + " :exp";
  request->ExpressionAttributeValues = OneText(":exp", value);
  Query(request, result);
}

void Query(Ref<DynamoQueryRequest> request, ResultDelegate result) {
  Function("Query", request, result);
}

void BatchGetItem(const std::string& table, const std::string& keyName, const std::string& keyValue,
                  ResultDelegate result) {
  const auto request = Make<DynamoBatchGetItemRequest>(table);
  request->Keys = OneText(keyName, keyValue);
  BatchGetItem(request, result);
}

void BatchGetItem(Ref<DynamoBatchGetItemRequest> request, ResultDelegate result) {
  Function("BatchGetItem", request, result);
}

void UpdateItem(const std::string& table, const std::string& keyName, const std::string& keyValue,
                const std::string& fieldName, const std::string& fieldValue,
                ResultSuccessDelegate result) {
  const auto request = Make<DynamoUpdateItemRequest>(table);
  request->Key = OneText(keyName, keyValue);
  request->AttributeUpdates.emplace()[fieldName] = {"PUT", Make<DynamoAttributeString>(fieldValue)};
  UpdateItem(request, result);
}

void UpdateItem(Ref<DynamoUpdateItemRequest> request, ResultSuccessDelegate result) {
  Function("UpdateItem", request, result);
}

void PutItem(Ref<DynamoPutItemRequest> request, ResultSuccessDelegate result) {
  Function("PutItem", request, result);
}

void DeleteItem(const std::string& table, const std::string& keyName, const std::string& keyValue,
                ResultSuccessDelegate result) {
  const auto request = Make<DynamoDeleteItemRequest>(table);
  request->Key = std::make_shared<JsonValue>(RequestValue<JsonValue>(OneText(keyName, keyValue)));
  DeleteItem(request, result);
}

void DeleteItem(Ref<DynamoDeleteItemRequest> request, ResultSuccessDelegate result) {
  Function("DeleteItem", request, result);
}

void Function(const std::string& function, Ref<DynamoRequest> request, ResultDelegate result) {
  const auto report = [request, result](const OptionalText& line, const OptionalText& error) {
    Notify(result, request, line, error);
  };
  Window::RunCoroutine(ChunkHandler::Stream(StorePost(DynamoDbWebsite, function, request->ToJson()),
                                            Make<ChunkHandler>(report)));
}

void Function(const std::string& function, Ref<DynamoRequest> request,
              ResultSuccessDelegate result) {
  const auto report = [request, result](const OptionalText& error) {
    Notify(result, request, error);
  };
  Window::RunCoroutine(
      WriteToStore(StorePost(DynamoDbWebsite, function, request->ToJson()), report));
}

}  // namespace Quendry::DynamoDb
