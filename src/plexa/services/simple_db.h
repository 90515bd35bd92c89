#pragma once

#include "plexa/services/simple_db_records.h"

/// Domains of items with attributes, reached through the Plexa server. An operation that gives a
/// handle has started its routine on the window; the `Enumerator` forms leave that to the caller.
namespace Quendry::SimpleDb {

/// The script, as a path below the server's base address.
inline constexpr char DynamoDbWebsite[] = "/utils/simpledb.php";

/// From a selection, gets each line of the reply as a result or an error, and (none, none) after a
/// reply without any error. Other operations call it once.
using SelectResultDelegate = std::function<void(
    const Ref<SimpleDbRequest>& request, const OptionalText& result, const OptionalText& error)>;
/// Is called once.
using ResultSuccessDelegate =
    std::function<void(const Ref<SimpleDbRequest>& request, const OptionalText& error)>;

/// The domain and the clauses go into the expression as they are, so they must not hold unquoted
/// input. Empty clauses and a limit below 1 are left out.
RoutineHandle SelectWithExpression(const std::string& domain, SelectResultDelegate result,
                                   const std::string& where = "", const std::string& orderBy = "",
                                   int limit = 0);
RoutineHandle SelectNamesWithExpression(const std::string& domain, SelectResultDelegate result,
                                        const std::string& where = "",
                                        const std::string& orderBy = "", int limit = 0);
RoutineHandle Select(const std::string& expression, SelectResultDelegate result);

RoutineHandle GetAttributes(Ref<GetAttributesRequest> request, SelectResultDelegate result);
QueryRoutine GetAttributesEnumerator(Ref<GetAttributesRequest> request,
                                     SelectResultDelegate result);

RoutineHandle PutAttributes(Ref<PutAttributesRequest> request, ResultSuccessDelegate result);
QueryRoutine PutAttributesEnumerator(Ref<PutAttributesRequest> request,
                                     ResultSuccessDelegate result);

RoutineHandle DeleteAttributes(Ref<DeleteAttributesRequest> request, ResultSuccessDelegate result);

/// Run any operation that writes, or that reads.
RoutineHandle Function(std::string function, Ref<SimpleDbRequest> request,
                       ResultSuccessDelegate result);
QueryRoutine FunctionEnumerator(std::string function, Ref<SimpleDbRequest> request,
                                ResultSuccessDelegate result);
QueryRoutine FunctionEnumerator(std::string function, Ref<SimpleDbRequest> request,
                                SelectResultDelegate result);

}  // namespace Quendry::SimpleDb
