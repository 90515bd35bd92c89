/*
 * Sends a record to the server in passes that wait for one another by record id. A pass first
 * deletes the server's copy if the record asks for it, then makes sure of the record's row, and
 * then sends the nodes that have no Plexa id yet. Each call looks for an existing row before it
 * inserts one, so a repeated attempt can pick up where an earlier one broke off. The ledger's
 * revision shows after a wait whether the tree is still the stored one. Finally the ids received
 * are written back to the device.
 */
#include <fmt/format.h>

#include "base/scope_exit.h"
#include "data/store/xml_data_repository.h"
#include "data/tree/result_sound.h"
#include "data/upload/record_address.h"
#include "data/upload/upload_ledger.h"
#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "plexa/auth.h"
#include "plexa/records/plexa_result.h"

namespace Quendry {
namespace {

constexpr const char* kRecordFailure = "Results.UpdateToPlexa failed: ";
constexpr const char* kNodeFailure = "Results.UpdateToPlexa error: ";
constexpr const char* kRecordingId = "IGNORE_FOR_PRIVACY";

/// One attempt to bring the server's copy of a record into step. The student goes on working
/// meanwhile, so after every wait the record may have been saved again or deleted.
class UploadPass : public Object {
 public:
  void Init(Ref<Results> record, Ref<Auth> auth, RecordAddress address) {
    _record = std::move(record);
    _channel = auth->Student(address.StudentId);
    _address = std::move(address);
    _id = _record->Id();
    _revision = _record->StoreRevision();
  }

  RoutineOf<bool> Run() {
    if (!IsLatestTree()) co_return false;
    UploadLedger::Turns& turns = Ledger().TurnsOf(_id);
    _turn = ++turns.newest;
    // While pass 1 runs, passes 2 and 3 may arrive; 3 then makes 2 give up, and only 3 is left
    // waiting.
    co_await WaitUntil([&] { return !turns.running || IsOvertaken(); });
    if (IsOvertaken() || !IsLatestTree()) co_return false;

    turns.running = true;
    // The previous pass may have worked on another object with the same record id, so what it
    // learned about the server's row is taken over here.
    if (!turns.serverId.empty()) _record->SetPlexaId(turns.serverId);
    // Runs on every way out from here on, including the early returns; without it, later passes
    // for this id would wait forever.
    const ScopeExit handOver([&] {
      turns.running = false;
      turns.serverId = _record->PlexaId();
    });
    // A failed pass returns before NoteUploaded, so the record stays pending.
    Ledger().NotePending(_id);
    if (!co_await Send() || !IsLatestTree()) co_return false;
    Ledger().NoteUploaded(_id);
    co_return true;
  }

 private:
  struct NodeCall {
    Ref<ResultItem> node;
    ServerCall find;
    ServerCall insert;
  };

  static UploadLedger& Ledger() { return UploadLedger::Instance(); }

  bool IsLatestTree() const { return Ledger().Revision(_id) == _revision; }
  bool IsOvertaken() const { return Ledger().TurnsOf(_id).newest != _turn; }
  /// A newer tree is waiting, and will delete whatever this pass still sends.
  bool IsInVain() const { return IsOvertaken() && !IsLatestTree(); }

  RoutineOf<bool> Send() {
    if (_record->NeedsResaveAll() && !co_await DeleteServerCopy()) co_return false;
    const bool wasOnServer = !_record->PlexaId().empty();
    // The row has to exist before the nodes are listed, because their calls contain its server id.
    if (!wasOnServer && !co_await StoreRecordRow()) co_return false;

    int sort = 0;
    ConnectResult(_record, 0, sort);
    bool succeeded = true;
    bool anItemWasUploaded = false;
    for (const NodeCall& call : _items) {
      if (IsInVain()) co_return false;
      const bool stored = co_await StoreNode(call);
      // A failed node does not end the loop. It keeps its empty id, so a later pass lists it
      // again.
      succeeded = succeeded && stored;
      anItemWasUploaded = anItemWasUploaded || stored;
    }
    // A row inserted in this pass already has the current number of problems; an older row needs
    // it updated.
    if (wasOnServer && anItemWasUploaded && !co_await UpdateRecordRow()) succeeded = false;
    // Only a pass that finds the row known and no node missing marks the record as all uploaded. A
    // first pass that sends everything successfully still leaves the mark off, and the next one
    // sets it.
    WriteBack(wasOnServer && !_anItemWasMissing);
    co_return succeeded;
  }

  /// Deletes by the known id and by address: a copy may have been made whose id was never stored.
  RoutineOf<bool> DeleteServerCopy() {
    const std::string knownId = _record->PlexaId();
    if (!knownId.empty() && !co_await DeleteResult(knownId)) co_return false;
    const auto found = co_await FetchRows<PlexaResult>(_channel, _address.FindCall());
    if (found.Failure) {
      Error::WriteLine(kRecordFailure + *found.Failure);
      co_return false;
    }
    for (const auto& row : found.Rows) {
      if (!co_await DeleteResult(row->results_id)) co_return false;
    }
    // A record saved again during the deletions must keep its marks, so the ids are forgotten only
    // on the current tree.
    if (!IsLatestTree()) co_return false;
    // With their old ids the nodes would be taken for uploaded and left out of the new copy.
    Results::RemovePlexa(*_record);
    _record->ClearResaveAll();
    co_return true;
  }

  QueryRoutine DeleteResult(std::string serverId) {
    return RunQuery(_channel, {"DeleteResult", "ss", {serverId, _address.StudentId}},
                    LoggingErrors(kRecordFailure));
  }

  RoutineOf<bool> StoreRecordRow() {
    const Results& record = *_record;
    // Types has one letter for each parameter, in the same order, so both must change together. A
    // known completion state adds an 'i' and its value, and needs the other function.
    ServerCall insert{
        "InsertResult3",
        "sssissidss",
        {_address.ProductId, _address.StudentId, _address.StartTime,
         std::max<int64_t>(record.TimeTaken(), 0), record.Activity(), record.Category(),
         record.Problems(), record.Score(), record.ScoreAlt(), _id}};
    if (record.Complete()) {
      insert.Function = "InsertResult4";
      insert.Types += 'i';
      insert.Parameters.emplace_back(*record.Complete());
    }
    const auto row =
        co_await FindOrInsert<PlexaResult>(_address.FindCall(), insert, kRecordFailure);
    if (row) _record->SetPlexaId(row->results_id);
    co_return !_record->PlexaId().empty();
  }

  QueryRoutine UpdateRecordRow() {
    return RunQuery(
        _channel,
        {"UpdateResult",
         "siss",
         {_address.StartTime, _record->Problems(), _record->PlexaId(), _address.StudentId}},
        LoggingErrors("Results.UpdatePlexa update sql error: "));
  }

  /// Lists the calls that a node and its members still need, numbering them depth first.
  void ConnectResult(const Ref<ResultItem>& node, int groupId, int& sort) {
    // The numbers come from a depth-first walk, and a member's group id is its group's number. For
    // a root with A, a group with B inside, and C, they are A (0, 1), the group (0, 2), B (2, 3)
    // and C (0, 4). Nodes that need no call are counted too, so the positions stay the same from
    // pass to pass.
    if (node->PlexaId().empty()) {
      _anItemWasMissing = true;
      if (node.Is<ResultSound>()) {
        // The placeholder id keeps the recording off the list now and in later passes, while its
        // number stays used up.
        node->SetPlexaId(kRecordingId);
      } else {
        _items.push_back(CallFor(node, groupId, sort));
      }
    }
    if (const auto group = node.As<ResultGroup>()) {
      const int ownSort = sort;
      for (const Ref<ResultItem>& member : group->Items()) ConnectResult(member, ownSort, ++sort);
    }
  }

  NodeCall CallFor(const Ref<ResultItem>& node, int groupId, int sort) const {
    const std::string& serverId = _record->PlexaId();
    const OptionalText attributes = node->SerializedAttributes(true);
    const auto find = [&](const char* kind) -> ServerCall {
      return {"FindResultItem", "ssiis", {serverId, _address.StudentId, groupId, sort, kind}};
    };
    // A group is also a response, so it has to be tested first, or it would be sent as an answer.
    if (const auto group = node.As<ResultGroup>()) {
      return {node,
              find("G"),
              {"InsertResultItem",
               "siiisiis",
               {serverId, groupId, sort, group->TimeTaken(), "G", group->Partial(), group->Total(),
                attributes}}};
    }
    if (const auto answer = node.As<ResultResponse>()) {
      return {node,
              find("R"),
              {"InsertResultItem2",
               "siissiis",
               {serverId, groupId, sort, "R", answer->Text(), answer->Partial(), answer->Total(),
                attributes}}};
    }
    return {
        node,
        find("T"),
        {"InsertResultItem3", "siisss", {serverId, groupId, sort, "T", node->Text(), attributes}}};
  }

  RoutineOf<bool> StoreNode(NodeCall call) {
    const auto row = co_await FindOrInsert<PlexaResultItem>(call.find, call.insert, kNodeFailure);
    // The id is made of the position that the server reports, such as "57-2-3" for result 57,
    // group 2, sort 3.
    if (row)
      call.node->SetPlexaId(fmt::format("{}-{}-{}", row->results_id, row->group_id, row->sort));
    co_return row.has_value();
  }

  template <class Row>
  RoutineOf<std::optional<Row>> FindOrInsert(ServerCall find, ServerCall insert,
                                             std::string errorPrefix) {
    std::optional<Row> row;
    // A reply that is missing or is just the success line leaves `row` empty, which the callers
    // treat as not stored. The reference to `row` holds because this routine waits for the query
    // to end.
    const ReplyCallback read = [&row](const OptionalText& text, const OptionalText&) {
      if (text && *text != SuccessLine) row = ReadRecord<Row>(*text);
    };
    co_await RunFindOrInsert(_channel, find, insert, LoggingErrors(errorPrefix, read));
    co_return row;
  }

  /// Keeps the server's ids. A detail file that is gone means that its user has been deleted.
  void WriteBack(bool allUploaded) {
    if (!IsLatestTree() || !XmlDataRepository::ResultsExist(*_record)) return;
    _record->SetPlexa_AllUploaded(allUploaded);
    // The store is called directly, because the record's own Save would ask for a complete resend
    // and start another upload.
    XmlDataRepository::Save(*_record, _record->User());
    // The pass takes over the revision of its own write, or Run would mistake it for a newer tree
    // and report failure.
    _revision = _record->StoreRevision();
  }

  Ref<Results> _record;
  QueryChannel _channel;
  RecordAddress _address;
  std::string _id;
  uint64_t _revision = 0;
  uint64_t _turn = 0;
  std::vector<NodeCall> _items;
  bool _anItemWasMissing = false;
};

}  // namespace

RoutineOf<bool> Results::UpdateToPlexa() {
  // Locked copies and records already found complete need no call, and count as being in step.
  if (_locked || _allUploaded) co_return true;
  const Ref<Auth> auth = Window::PlexaAuth();
  const std::optional<RecordAddress> address = RecordAddress::Of(*this);
  // Without a connection, an address, the members or an id nothing can be sent, so the record may
  // still differ from the server's copy.
  if (!auth || !address || _isSummary || _id.empty()) co_return false;
  co_return co_await Make<UploadPass>(Ref(this), auth, *address)->Run();
}

}  // namespace Quendry
