#include "plexa/services/simple_db.h"

#include <nlohmann/json.hpp>

#include "frame/window/window.h"
#include "plexa/protocol/chunk_handler.h"
#include "plexa/services/store_post.h"

namespace Quendry::SimpleDb {
namespace {

std::string Clauses(const std::string& where, const std::string& orderBy, int limit) {
  std::string clauses;
  if (!where.empty()) clauses += " where " + where;
  if (!orderBy.empty()) clauses += " order by " + orderBy;
  if (limit > 0) clauses += " limit " + std::to_string(limit);
  return clauses;
}

RoutineHandle StartSelection(const char* function, const std::string& expression,
                             const SelectResultDelegate& result) {
  const auto request = Make<SimpleDbSelectRequest>();
  request->SelectExpression = expression;
  return Window::RunCoroutine(FunctionEnumerator(function, request, result));
}

}  // namespace

RoutineHandle SelectWithExpression(const std::string& domain, SelectResultDelegate result,
                                   const std::string& where, const std::string& orderBy,
                                   int limit) {
  return Select("select * from " + domain + Clauses(where, orderBy, limit), result);
}

RoutineHandle SelectNamesWithExpression(const std::string& domain, SelectResultDelegate result,
                                        const std::string& where, const std::string& orderBy,
                                        int limit) {
  return StartSelection(
      "SelectNames", "select itemName() from " + domain + Clauses(where, orderBy, limit), result);
}

RoutineHandle Select(const std::string& expression, SelectResultDelegate result) {
  return StartSelection("Select", expression, result);
}

RoutineHandle GetAttributes(Ref<GetAttributesRequest> request, SelectResultDelegate result) {
  return Window::RunCoroutine(GetAttributesEnumerator(request, result));
}

QueryRoutine GetAttributesEnumerator(Ref<GetAttributesRequest> request,
                                     SelectResultDelegate result) {
  return FunctionEnumerator("GetAttributes", request, result);
}

RoutineHandle PutAttributes(Ref<PutAttributesRequest> request, ResultSuccessDelegate result) {
  return Window::RunCoroutine(PutAttributesEnumerator(request, result));
}

QueryRoutine PutAttributesEnumerator(Ref<PutAttributesRequest> request,
                                     ResultSuccessDelegate result) {
  return FunctionEnumerator("PutAttributes", request, result);
}

RoutineHandle DeleteAttributes(Ref<DeleteAttributesRequest> request, ResultSuccessDelegate result) {
  return Function("DeleteAttributes", request, result);
}

RoutineHandle Function(std::string function, Ref<SimpleDbRequest> request,
                       ResultSuccessDelegate result) {
  return Window::RunCoroutine(FunctionEnumerator(function, request, result));
}

QueryRoutine FunctionEnumerator(std::string function, Ref<SimpleDbRequest> request,
                                ResultSuccessDelegate result) {
  return WriteToStore(
      StorePost(DynamoDbWebsite, function, request->ToJson()),
      [request, result](const OptionalText& error) { Notify(result, request, error); });
}

QueryRoutine FunctionEnumerator(std::string function, Ref<SimpleDbRequest> request,
                                SelectResultDelegate result) {
  const PlexaPost post = StorePost(DynamoDbWebsite, function, request->ToJson());
  const auto report = [&](const OptionalText& text, const OptionalText& error) {
    Notify(result, request, text, error);
  };
  if (function.starts_with("Select")) {
    co_return co_await ChunkHandler::Stream(post, Make<ChunkHandler>(report), /*noReply=*/"");
  }
  const Engine::HttpResponse response = co_await PostToPlexa(post);
  const OptionalText error = ReplyError(response, /*noReply=*/"");
  report(error ? OptionalText() : response.Body, error);
  co_return !error;
}

}  // namespace Quendry::SimpleDb
