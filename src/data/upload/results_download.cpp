/*
 * Turns the server's rows into records and trees. GetPlexaResult builds a locked copy, for which
 * AddPlexaItems consumes the rows in walk order. UpdateFromPlexa extends a record of the device
 * instead: ConnectResultFromPlexa walks its tree with the same numbering as the upload, strikes
 * out the rows that the tree already has and appends the rest. GetResult prefers such a stored
 * record and otherwise makes one from the server's figures alone. Fetching suspends the routine,
 * so UpdateFromPlexa compares revisions before it touches the tree.
 */
#include <algorithm>

#include "data/store/xml_data_repository.h"
#include "data/upload/record_address.h"
#include "data/upload/upload_ledger.h"
#include "frame/logs/error.h"
#include "plexa/auth.h"
#include "plexa/plexa_utils.h"
#include "plexa/records/plexa_result.h"
#include "plexa/records/plexa_result_software.h"
#include "plexa/records/plexa_result_student.h"

namespace Quendry {
namespace {

/// The rows of a call; none, and logged, when it fails.
template <class Row>
RoutineOf<std::optional<std::vector<Row>>> Fetch(QueryChannel channel, ServerCall call,
                                                 std::string errorPrefix) {
  // A call that succeeds without rows gives an empty vector, so callers can tell it from a
  // failure, which gives none.
  const auto fetched = co_await FetchRows<Row>(channel, call);
  if (fetched.Failure) {
    Error::WriteLine(errorPrefix + *fetched.Failure);
    co_return std::nullopt;
  }
  std::vector<Row> rows;
  for (const auto& row : fetched.Rows) rows.push_back(*row);
  co_return rows;
}

void TakeFigures(Results& record, const PlexaResult& row) {
  record.SetActivity(row.activity);
  record.SetProblems(row.problems);
  record.SetScore(row.score);
  record.SetScoreAlt(row.score_alt);
  // The server's date is in UTC but does not say so. It has to be labelled before the conversion
  // to local time.
  record.SetStartTime(row.date.WithKind(DateTimeKind::Utc).ToLocalTime());
  record.SetTimeTaken(row.time_taken);
}

Ref<ResultItem> NodeFrom(const PlexaResultItem& row) {
  if (row.type == "G") return Make<ResultGroup>(row);
  if (row.type == "R") return Make<ResultResponse>(row);
  return Make<ResultItem>(row);
}

// The row is removed as well as returned, so whatever is left in `rows` has not been matched yet.
template <class Predicate>
std::optional<PlexaResultItem> TakeFirst(std::vector<PlexaResultItem>& rows, Predicate matches) {
  const auto found = std::ranges::find_if(rows, matches);
  if (found == rows.end()) return std::nullopt;
  PlexaResultItem row = std::move(*found);
  rows.erase(found);
  return row;
}

}  // namespace

RoutineOf<bool> Results::GetPlexaResult(Ref<Auth> auth, PlexaResult result,
                                        GetPlexaResultHandler handler) {
  const auto rows = co_await Fetch<PlexaResultItem>(
      auth->Student(result.student_id),
      {"GetResultItems", "ss", {result.results_id, result.student_id}},
      "Results.GetPlexaResult error: ");
  if (!rows) co_return false;

  // The product id stands in for the title until the lookup below finds a product. An unknown
  // student leaves the record without a user.
  const auto record = Make<Results>(nullptr, result.software_id, result.activity, result.category);
  co_await PlexaResultStudent::Find(auth, result.student_id, [&](const auto& student, const auto&) {
    if (!student) return;
    record->SetUser(Make<UserIcon>(student->username));
    record->User()->SetPlexaStudentId(result.student_id);
  });
  co_await PlexaResultSoftware::Find(auth, result.software_id,
                                     [&](const auto& product, const auto&) {
                                       if (product) record->SetProgramTitle(product->title);
                                     });

  std::deque<PlexaResultItem> items(rows->begin(), rows->end());
  // Top-level rows have group id 0, so -1 lets the outermost call accept them.
  AddPlexaItems(*record, -1, items);
  // This has to follow the adding of the nodes, because Add changes the problem count and the
  // score, and the server's figures are to win.
  TakeFigures(*record, result);
  record->SetId(result.results_id);
  record->SetLocked(true);
  if (result.complete) record->SetComplete(*result.complete == 1);
  if (handler) handler(record);
  co_return true;
}

void Results::AddPlexaItems(ResultGroup& group, int groupId, std::deque<PlexaResultItem>& items) {
  // A group ends at the first row with a lower group id. For the rows (group 0, sort 1), (0, 2) a
  // group, (2, 3) and (0, 4), the inner call for 2 takes the third and stops at the fourth, which
  // its caller then takes.
  while (!items.empty() && items.front().group_id >= groupId) {
    const PlexaResultItem row = std::move(items.front());
    items.pop_front();
    Ref<ResultItem> node;
    if (row.type == "T") {
      node = Make<ResultItem>(row.text);
    } else if (row.type == "R") {
      // A row with only one of the two score values counts as 0 of 0.
      const bool scored = row.score_partial && row.score_total;
      node = Make<ResultResponse>(row.text, scored ? *row.score_partial : 0,
                                  scored ? *row.score_total : 0);
    } else if (row.type == "G") {
      // Filled before it is added, so that its score counts.
      const auto inner = Make<ResultGroup>();
      AddPlexaItems(*inner, row.sort, items);
      node = inner;
    } else {
      // A row of another type is dropped, and the walk goes on with the next one.
      continue;
    }
    node->ReadAttributes(row.attributes.value_or(""));
    group.Add(node);
  }
}

Routine Results::UpdateFromPlexa(Ref<Auth> auth) {
  const std::optional<RecordAddress> address = RecordAddress::Of(*this);
  if (_locked || _isSummary || !auth || !address) co_return;
  // The server's copy is then the older one, and its nodes may be answers that were replaced.
  if (_plexaResaveAll) co_return;
  const std::string errorPrefix = "Results.UpdateToPlexa failed: ";
  const QueryChannel channel = auth->Student(address->StudentId);

  const auto found = co_await Fetch<PlexaResult>(channel, address->FindCall(), errorPrefix);
  if (!found || found->empty()) co_return;
  const PlexaResult& row = found->back();
  // With the same date and the same number of problems the copies count as equal, which saves
  // fetching the nodes.
  if (PlexaUtils::ToSql(row.date) == address->StartTime && row.problems == _problems) co_return;

  auto rows = co_await Fetch<PlexaResultItem>(
      channel, {"GetResultsItems", "ss", {row.results_id, address->StudentId}}, errorPrefix);
  // The record may have been saved again during the wait. Storing this tree then would overwrite
  // the newer one.
  if (!rows || UploadLedger::Instance().Revision(_id) != _storeRevision) co_return;
  int sort = 0;
  ConnectResultFromPlexa(this, *rows, 0, sort);
  // Goes straight to the store, because the record's own Save would mark it for deletion and a
  // full upload.
  XmlDataRepository::Save(*this, _user);
}

void Results::ConnectResultFromPlexa(const Ref<ResultItem>& item,
                                     std::vector<PlexaResultItem>& rows, int groupId, int& sort) {
  // Strikes out the row at this node's own position, so that it is not appended as a new node
  // later.
  TakeFirst(rows, [&](const auto& row) { return row.group_id == groupId && row.sort == sort; });
  const auto group = item.As<ResultGroup>();
  if (!group) return;

  // The group's number is kept, because `sort` runs on through its members.
  const int ownSort = sort;
  const std::vector<Ref<ResultItem>> members = group->Items();
  for (const Ref<ResultItem>& member : members)
    ConnectResultFromPlexa(member, rows, ownSort, ++sort);
  // What still names this group is on the server only. If the device has just node (0, 1), a group
  // row (0, 2) is appended here, and the call below then finds its member (2, 3).
  while (const auto row = TakeFirst(rows, [&](const auto& r) { return r.group_id == ownSort; })) {
    const Ref<ResultItem> node = NodeFrom(*row);
    Append(node);
    if (!node.Is<ResultGroup>()) continue;
    // The new group goes by its number on the server, which its members' rows refer to.
    sort = row->sort;
    ConnectResultFromPlexa(node, rows, ownSort, sort);
  }
}

Routine XmlDataRepository::GetResult(Ref<Auth> auth, Ref<UserIcon> user, std::string id,
                                     GetResultDelegate result) {
  Ref<Results> record;
  for (const Ref<Results>& summary : GetResults(user, SearchCriteria::GeneralResults())) {
    if (!id.empty() && summary->Id() == id) record = summary;
  }
  if (record) {
    // If loading fails, the record stays a summary, and UpdateFromPlexa then returns without
    // changing it.
    record->Load();
    co_await record->UpdateFromPlexa(auth);
  } else if (!id.empty() && auth && user) {
    const std::string studentId = user->PlexaStudentId();
    const auto rows = co_await Fetch<PlexaResult>(
        auth->Student(studentId), {"FindResult2", "ss", {studentId, id}}, "GetResult error: ");
    if (rows && !rows->empty()) {
      // This record has figures but no members, and is not stored here.
      record = Make<Results>();
      TakeFigures(*record, rows->back());
      record->SetPlexaId(rows->back().results_id);
    }
  }
  // Called with an empty record when neither the device nor the server has the id.
  if (result) result(record);
}

}  // namespace Quendry
