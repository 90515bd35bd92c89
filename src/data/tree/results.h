#pragma once

#include <deque>
#include <functional>

#include "base/routine.h"
#include "data/queries/query_parms.h"
#include "data/tree/result_group.h"
#include "frame/events/command_info.h"
#include "users/user_icon.h"

namespace Quendry {

class Auth;
class QueryResult;
struct PlexaResult;

/// The record of one run of an activity: the root of a results tree.
///
/// A record that comes from a user's index is only a summary until `Load` has read its members. A
/// summary is never written or uploaded, so a detail file that cannot be read is never replaced.
class Results : public ResultGroup {
 public:
  enum class DataType { General, Voice };
  using GetPlexaResultHandler = std::function<void(Ref<Results> record)>;
  using QueryHandler = std::function<void(const std::vector<Ref<QueryResult>>& rows)>;

  static constexpr const char* TagName = "result";
  static constexpr const char* XmlActivity = "activity";
  static constexpr const char* XmlComplete = "complete";
  static constexpr const char* ScoreAltAttribute = "scoreAlt";
  static constexpr const char* XmlAllUploaded = "Plexa_AllUploaded";
  static constexpr const char* XmlResaveAll = "Plexa_ResaveAll";

  /// Asks a results view to play the `ResultSound` that it carries.
  static const CommandInfo& PlayResults();

  /// Whether any record may still have to be uploaded. True when the program starts.
  static bool PlexaDirty();
  static void SetPlexaDirty(bool dirty);

  void Init(Ref<UserIcon> user = nullptr, std::string programTitle = "", std::string activity = "",
            std::string category = "");

  DataType ResultType() const { return _resultType; }
  void SetResultType(DataType type) { _resultType = type; }
  const std::string& ProgramTitle() const { return _programTitle; }
  void SetProgramTitle(std::string title) { _programTitle = std::move(title); }
  /// Shown in place of the program's title, when set.
  const std::optional<std::string>& DisplayTitle() const { return _displayTitle; }
  void SetDisplayTitle(std::optional<std::string> title) { _displayTitle = std::move(title); }
  /// Empty for the guest, whose runs are never stored.
  const Ref<UserIcon>& User() const { return _user; }
  void SetUser(Ref<UserIcon> user) { _user = std::move(user); }
  /// Empty until the record is first stored. Saving under an earlier record's id replaces it.
  const std::string& Id() const { return _id; }
  void SetId(std::string id) { _id = std::move(id); }
  const std::string& Activity() const { return _activity; }
  void SetActivity(std::string activity) { _activity = std::move(activity); }
  const std::string& Category() const { return _category; }
  void SetCategory(std::string category) { _category = std::move(category); }
  /// The number of scored entries.
  int Problems() const { return _problems; }
  void SetProblems(int problems) { _problems = problems; }
  /// In percent.
  double Score() const { return _score; }
  void SetScore(double score) { _score = score; }
  /// Shown in place of the percentage, when set.
  const std::optional<std::string>& ScoreAlt() const { return _scoreAlt; }
  void SetScoreAlt(std::optional<std::string> text) { _scoreAlt = std::move(text); }
  /// None when the activity does not say.
  std::optional<bool> Complete() const { return _complete; }
  void SetComplete(std::optional<bool> complete) { _complete = complete; }
  /// A copy fetched from Plexa, which is neither saved nor uploaded.
  bool Locked() const { return _locked; }
  void SetLocked(bool locked) { _locked = locked; }
  DateTime Date() const { return StartTime(); }

  /// Also counts a problem for anything but a line of text, and updates the score.
  void Add(const Ref<ResultItem>& item) override;
  /// A line of text between two empty ones.
  void AddHeader(const std::string& text);

  std::string GetDateString(bool withTime) const;
  std::string GetScoreString() const;
  /// Such as "2021/03/05 09:07", which sorts in time order.
  std::string GetSortDateString() const;
  std::string GetSortString() const;
  /// Writes a summary to the error log.
  void DebugOutput() const;

  std::string Tag() const override { return TagName; }
  pugi::xml_node Serialize(pugi::xml_node parent) const override;
  void Deserialize(pugi::xml_node element) override;

  // The store

  /// Recomputes the score, stores the record for its user and starts its upload. `setTime` makes
  /// now its completion time. False when nothing was stored; a failure is logged and leaves the
  /// stored copy as it was.
  bool Save(bool setTime);

  /// Reads the members of a summary. False, and logged, when that fails.
  bool Load();

  bool IsSummary() const { return _isSummary; }
  void MarkAsSummary() { _isSummary = true; }

  /// Which of the writes under this id, during this run of the program, the record holds.
  uint64_t StoreRevision() const { return _storeRevision; }
  void SetStoreRevision(uint64_t revision) { _storeRevision = revision; }

  /// Lists a user's records: from Plexa for a linked student when it answers, and otherwise from
  /// the device, in which case `handler` is called before `Query` returns.
  static void Query(const std::string& plexaId, const Ref<UserIcon>& user, const QueryParms& parms,
                    const QueryHandler& handler);
  static Routine QueryEnumerator(std::string plexaId, Ref<UserIcon> user, QueryParms parms,
                                 QueryHandler handler);

  // Plexa

  /// Whether an upload has found the record and all its nodes on the server.
  bool Plexa_AllUploaded() const { return _allUploaded; }
  void SetPlexa_AllUploaded(bool uploaded) { _allUploaded = uploaded; }

  /// Has the next upload delete the server's copy and send everything again. The mark is stored.
  void Plexa_ResaveAll();
  bool NeedsResaveAll() const { return _plexaResaveAll; }
  void ClearResaveAll() { _plexaResaveAll = false; }

  /// Forgets the Plexa ids of a node and of all below it.
  static void RemovePlexa(ResultItem& item);

  /// Sends what the server lacks. Uploads of one id run one at a time, and only the newest waits.
  /// Gives false when the record may still differ from the server's copy.
  RoutineOf<bool> UpdateToPlexa();

  /// Builds a locked record from the server's. Gives false, without calling `handler`, when its
  /// nodes could not be fetched.
  static RoutineOf<bool> GetPlexaResult(Ref<Auth> auth, PlexaResult result,
                                        GetPlexaResultHandler handler);

  /// Fills a group from node rows in walk order, taking the rows that belong to it.
  static void AddPlexaItems(ResultGroup& group, int groupId, std::deque<PlexaResultItem>& items);

  /// Appends the nodes that only the server's copy has, and stores the record.
  Routine UpdateFromPlexa(Ref<Auth> auth);

 private:
  void ConnectResultFromPlexa(const Ref<ResultItem>& item, std::vector<PlexaResultItem>& rows,
                              int groupId, int& sort);

  DataType _resultType = DataType::General;
  std::string _programTitle;
  std::optional<std::string> _displayTitle;
  Ref<UserIcon> _user;
  std::string _id;
  std::string _activity;
  std::string _category;
  int _problems = 0;
  double _score = 0;
  std::optional<std::string> _scoreAlt;
  std::optional<bool> _complete;
  bool _locked = false;
  bool _isSummary = false;
  uint64_t _storeRevision = 0;
  bool _allUploaded = false;
  bool _plexaResaveAll = false;
};

}  // namespace Quendry
