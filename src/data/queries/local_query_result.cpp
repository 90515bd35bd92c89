/*
 * Lists the records of the device's store and serves each as a row. `Query` filters and sorts in
 * memory and calls the handler before it returns. A row holds the record itself, so loading fills
 * in that same object and deleting hands it to the store.
 */
#include "data/queries/local_query_result.h"

#include <algorithm>

#include "data/store/xml_data_repository.h"

namespace Quendry {
namespace {

// An unset bound becomes the earliest or latest possible time, so it excludes nothing.
bool Matches(const Results& record, const QueryParms& parms) {
  return (parms.Activity.empty() || parms.Activity == record.Activity()) &&
         (parms.Category.empty() || parms.Category == record.Category()) &&
         record.StartTime() >= parms.StartDate.value_or(DateTime::Min()) &&
         record.StartTime() <= parms.EndDate.value_or(DateTime::Max());
}

}  // namespace

void LocalQueryResult::Query(const std::string& plexaId, const Ref<UserIcon>& user,
                             const QueryParms& parms, const QueryHandler& handler) {
  auto records = XmlDataRepository::GetResults(user, SearchCriteria::GeneralResults());
  // Sorted before the limit applies, so that the newest matches are kept. Records with the same
  // start time stay in the store's order.
  std::ranges::stable_sort(records, std::greater(), &Results::StartTime);
  std::vector<Ref<QueryResult>> rows;
  for (const Ref<Results>& record : records) {
    // Counts matching rows, not records looked at. A limit of 0 gives an empty list, which still
    // goes to the handler.
    if (parms.Limit && std::ssize(rows) >= *parms.Limit) break;
    if (Matches(*record, parms)) rows.push_back(Make<LocalQueryResult>(record));
  }
  if (handler) handler(rows);
}

void LocalQueryResult::Load() {
  if (!IsLoaded()) _result->Load();
}

void LocalQueryResult::Delete() {
  XmlDataRepository::Delete(*_result);
}

}  // namespace Quendry
