#pragma once

#include "plexa/services/dynamo_records.h"

/// Key-value tables, reached through the Plexa server. Every operation starts its own routine on
/// the window.
namespace Quendry::DynamoDb {

/// The script, as a path below the server's base address.
inline constexpr char DynamoDbWebsite[] = "/utils/dynamodb.php";

/// Gets each line of the reply as a result or an error, and (none, none) after a reply without any
/// error.
using ResultDelegate = std::function<void(const Ref<DynamoRequest>& request,
                                          const OptionalText& result, const OptionalText& error)>;
/// Is called once.
using ResultSuccessDelegate =
    std::function<void(const Ref<DynamoRequest>& request, const OptionalText& error)>;

void Scan(const std::string& table, ResultDelegate result);
void Scan(Ref<DynamoRequest> request, ResultDelegate result);

/// Finds the items of an index for which `left comparison value` holds.
void Query(const std::string& table, OptionalText index, const std::string& left,
           const std::string& comparison, const std::string& value, int limit,
           ResultDelegate result);
void Query(Ref<DynamoQueryRequest> request, ResultDelegate result);

void BatchGetItem(const std::string& table, const std::string& keyName, const std::string& keyValue,
                  ResultDelegate result);
void BatchGetItem(Ref<DynamoBatchGetItemRequest> request, ResultDelegate result);

void UpdateItem(const std::string& table, const std::string& keyName, const std::string& keyValue,
                const std::string& fieldName, const std::string& fieldValue,
                ResultSuccessDelegate result);
void UpdateItem(Ref<DynamoUpdateItemRequest> request, ResultSuccessDelegate result);

void PutItem(Ref<DynamoPutItemRequest> request, ResultSuccessDelegate result);

void DeleteItem(const std::string& table, const std::string& keyName, const std::string& keyValue,
                ResultSuccessDelegate result);
void DeleteItem(Ref<DynamoDeleteItemRequest> request, ResultSuccessDelegate result);

/// Run any operation that reads, and any that writes.
void Function(const std::string& function, Ref<DynamoRequest> request, ResultDelegate result);
void Function(const std::string& function, Ref<DynamoRequest> request,
              ResultSuccessDelegate result);

}  // namespace Quendry::DynamoDb
