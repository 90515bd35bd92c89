/*
 * Keeps one user's index as an XML document in memory. Construction loads it, or starts an empty
 * one and fills it from the detail files; `Put` and `RemoveResultsElement` then change the
 * document only, and `SaveLog` writes it, which `RecoverUnlisted` calls itself. Entries lie under
 * an element for their activity and carry a summary as attributes, which `CreateLogElement` writes
 * and `Load` reads back, so the two must agree on names and formats. An I/O error sets
 * `_isUnreadable`, which stops recovery and saving, so that an index that merely could not be read
 * is not overwritten.
 */
#include "data/store/results_index.h"

#include <algorithm>
#include <unordered_set>

#include "base/files.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "data/store/xml_data_repository.h"
#include "data/upload/upload_ledger.h"
#include "frame/logs/error.h"
#include "frame/utils/file_path.h"
#include "frame/utils/xml_utils.h"
#include "frame/window/window.h"
#include "resources/text_resource.h"

namespace Quendry {
namespace {

constexpr const char* kResults = "results";
constexpr const char* kTitle = "title";
constexpr const char* kDisplayTitle = "displayTitle";
constexpr const char* kUser = "user";
constexpr const char* kActivity = "activity";
constexpr const char* kName = "name";
constexpr const char* kResult = "result";
constexpr const char* kDate = "date";
constexpr const char* kProblems = "problems";
constexpr const char* kId = "id";
constexpr const char* kPlexaId = "PlexaId";
constexpr const char* kScore = "score";
constexpr const char* kResultType = "type";
constexpr const char* kCategory = "category";

// `CreateLogElement` writes the type for voice records only, so a missing one counts as General.
// An unknown type is logged and counts as General too.
Results::DataType GetResultType(pugi::xml_node entry) {
  const std::string_view type = entry.attribute(kResultType).value();
  if (type == "Voice") return Results::DataType::Voice;
  if (!type.empty() && type != "General") Error::WriteLine("Unknown type of result: {}", type);
  return Results::DataType::General;
}

// Compares text, not times: an entry dated "03/05/2024 14:07:09" is of the day 03/05/2024. The
// entry's date must therefore begin in the format used here, as `CreateLogElement` writes it.
bool EqualDates(std::string_view entryDate, DateTime day) {
  return entryDate.starts_with(day.ToString("MM/dd/yyyy"));
}

bool Matches(pugi::xml_node entry, const SearchCriteria& criteria) {
  return (!criteria.ResultType || GetResultType(entry) == criteria.ResultType) &&
         (!criteria.Date || EqualDates(entry.attribute(kDate).value(), *criteria.Date));
}

void CreateLogElement(pugi::xml_node activity, const Results& record, const std::string& plexaId) {
  // Each new entry goes to the front, so a caller that enters several must go from the oldest to
  // the newest.
  pugi::xml_node entry = activity.prepend_child(kResult);
  const auto add = [&entry](const char* name, const std::string& value) {
    entry.append_attribute(name) = value.c_str();
  };
  add(kDate, record.StartTime().ToString("MM/dd/yyyy HH:mm:ss"));
  add(Results::XmlTimeTaken, std::to_string(record.TimeTaken()));
  add(kActivity, record.Activity());
  add(kProblems, std::to_string(record.Problems()));
  add(kId, record.Id());
  add(kPlexaId, plexaId);
  add(Results::XmlAllUploaded, record.Plexa_AllUploaded() ? "true" : "false");
  if (record.Partial() >= 1 && record.Total() >= 1)
    add(kScore, std::to_string(ToInt(record.Score())));
  if (record.ResultType() == Results::DataType::Voice) add(kResultType, "Voice");
  if (!record.Category().empty()) add(kCategory, record.Category());
  // Left out while unknown, so that `Load` leaves it unset instead of reading it as false.
  if (record.Complete()) add(Results::XmlComplete, *record.Complete() ? "true" : "false");
  if (record.ScoreAlt()) add(Results::ScoreAltAttribute, *record.ScoreAlt());
}

/// The file as a document with this root. None when it is missing, or is something else, in which
/// case it is set aside. Throws `FileError`.
XmlDocument LoadOrSetAside(const Files::Path& file, const char* root) {
  const std::optional<std::string> bytes = Files::ReadIfExists(file);
  if (!bytes) return nullptr;
  try {
    XmlDocument document = Xml::Parse(*bytes);
    // Thrown inside the `try` so that a well-formed document with another root is logged and set
    // aside like one that does not parse. A `FileError` passes through to the caller, and the file
    // stays where it is.
    if (!document->child(root)) throw XmlError("This is another kind of document");
    return document;
  } catch (const XmlError& failure) {
    Error::WriteLine("Error loading xml " + file.string(), failure);
    Files::SetAside(file);
    return nullptr;
  }
}

/// A detail file as a record, dated by the file's time; none when it cannot be read.
Ref<Results> RecoverRecord(const Files::Path& file) {
  try {
    const XmlDocument detail = LoadOrSetAside(file, Results::TagName);
    if (!detail) return nullptr;
    const auto record = Make<Results>();
    record->Deserialize(detail->child(Results::TagName));
    // Taken before the times are overwritten, to keep the length of the attempt: with 90 seconds
    // between the two and a file written at 10:05:00, the record runs from 10:03:30 to 10:05:00.
    const TimeSpan duration = record->CompletionTime() - record->StartTime();
    record->SetCompletionTime(Files::LastWriteTime(file));
    record->SetStartTime(record->CompletionTime() - duration);
    record->SetId(file.stem());
    return record;
  } catch (const FileError& failure) {
    Error::WriteLine("Error loading xml " + file.string(), failure);
    return nullptr;
  }
}

}  // namespace

ResultsIndex::ResultsIndex(Ref<UserIcon> user) : _user(std::move(user)) {
  using namespace XmlDataRepository;
  _path = FilePath::GetUserPath(_user->ToString(), ResultId) / (std::string(ResultId) + Extension);
  if (LoadResultsLog()) return;
  // Needed after an I/O error too, as `Root` dereferences the document. `RecoverUnlisted` then
  // returns at once, and the index stays empty.
  CreateLog();
  RecoverUnlisted();
}

bool ResultsIndex::LoadResultsLog() {
  try {
    _document = LoadOrSetAside(_path, kResults);
  } catch (const FileError& failure) {
    Error::WriteLine("Error loading xml " + _path.string(), failure);
    _isUnreadable = true;
  }
  return static_cast<bool>(_document);
}

void ResultsIndex::CreateLog() {
  const Ref<Window> window = Window::MainWindow();
  _document = Xml::NewDocument();
  const pugi::xml_node root = _document->append_child(kResults);
  Xml::SetAttribute(root, kTitle, window ? window->ProgramTitle()->Text() : "Unknown");
  Xml::SetAttribute(root, kUser, _user->ToString());
}

std::vector<Files::Path> ResultsIndex::UnlistedFiles() const {
  // The index lies in the folder it lists, with the same extension, so its own name is entered
  // first. The views point into the document, which must not change while the set is in use.
  std::unordered_set<std::string_view> listed = {XmlDataRepository::ResultId};
  for (const pugi::xml_node entry : Xml::Descendants(Root(), kResult)) {
    listed.insert(entry.attribute(kId).value());
  }
  try {
    auto files = Files::ListFiles(_path.parent_path(), XmlDataRepository::Extension);
    std::erase_if(files, [&](const auto& file) { return listed.contains(file.stem().native()); });
    return files;
  } catch (const FileError& failure) {
    Error::WriteLine("Error listing results", failure);
    return {};
  }
}

void ResultsIndex::RecoverUnlisted() {
  if (_isUnreadable) return;
  std::vector<Ref<Results>> records;
  for (const Files::Path& file : UnlistedFiles()) {
    if (Ref<Results> record = RecoverRecord(file)) records.push_back(record);
  }
  // Oldest first, because each entry is put in front of the last: records of 9:00 and 10:00 in one
  // activity end up with 10:00 on top.
  std::ranges::stable_sort(records, std::less(), &Results::StartTime);
  for (const Ref<Results>& record : records) {
    CreateLogElement(Find(record->Activity()), *record, record->PlexaId());
  }
  if (!records.empty()) SaveLog();
}

std::vector<Ref<Results>> ResultsIndex::Filter(const SearchCriteria& criteria) const {
  std::vector<Ref<Results>> summaries;
  for (const pugi::xml_node entry : Xml::Descendants(Root(), kResult)) {
    if (!Matches(entry, criteria)) continue;
    // An entry that `Load` turns down is left out here but stays in the document, so its file
    // still counts as listed.
    if (Ref<Results> summary = Load(entry)) summaries.push_back(std::move(summary));
  }
  return summaries;
}

Ref<Results> ResultsIndex::Load(pugi::xml_node entry) const {
  const auto text = [entry](const char* name) { return entry.attribute(name).value(); };
  const pugi::xml_attribute activity = entry.parent().attribute(kName);
  const std::optional<DateTime> date = DateTime::Parse(text(kDate));
  const std::optional<int> problems = ParseInt(text(kProblems));
  const std::optional<int64_t> timeTaken =
      ParseInt64(entry.attribute(Results::XmlTimeTaken).as_string("0"));
  if (!activity || !date || !problems || !timeTaken) return nullptr;

  auto summary =
      Make<Results>(_user, Root().attribute(kTitle).value(), activity.value(), text(kCategory));
  summary->MarkAsSummary();
  summary->SetId(text(kId));
  summary->SetStoreRevision(UploadLedger::Instance().Revision(summary->Id()));
  summary->SetDisplayTitle(XmlUtils::TryGetAttribute(entry, kDisplayTitle));
  // Start before duration, because `SetTimeTaken` counts the completion time from the start:
  // 10:00:00 and 90000 ms give 10:01:30.
  summary->SetStartTime(date->WithKind(DateTimeKind::Local));
  summary->SetTimeTaken(*timeTaken);
  summary->SetPlexaId(text(kPlexaId));
  summary->SetPlexa_AllUploaded(ParseBool(text(Results::XmlAllUploaded)).value_or(false));
  summary->SetScoreAlt(XmlUtils::TryGetAttribute(entry, Results::ScoreAltAttribute));
  if (text(kResultType) == std::string_view("Voice"))
    summary->SetResultType(Results::DataType::Voice);
  if (entry.attribute(Results::XmlComplete)) {
    summary->SetComplete(ParseBool(text(Results::XmlComplete)).value_or(false));
  }
  if (entry.attribute(kScore)) {
    summary->SetScore(ParseInt(text(kScore)).value_or(0));
    summary->SetProblems(*problems);
  }
  return summary;
}

void ResultsIndex::Put(const Results& record) {
  // Read before the old entry goes, so that a record saved without its Plexa id keeps the one
  // already known. Without an old entry this is empty.
  const std::string knownPlexaId = FindEntry(record.Id()).attribute(kPlexaId).value();
  RemoveResultsElement(record.Id());
  CreateLogElement(Find(record.Activity()), record,
                   record.PlexaId().empty() ? knownPlexaId : record.PlexaId());
}

bool ResultsIndex::RemoveResultsElement(const std::string& id) {
  const pugi::xml_node entry = FindEntry(id);
  // With no match both nodes are null and pugixml returns false. An activity element left without
  // entries stays.
  return entry.parent().remove_child(entry);
}

bool ResultsIndex::SaveLog() const {
  return !_isUnreadable && FilePath::SaveXDocument(_path, _document, true);
}

pugi::xml_node ResultsIndex::FindEntry(const std::string& id) const {
  return Root().find_node([&id](pugi::xml_node node) {
    return node.name() == std::string_view(kResult) && node.attribute(kId).value() == id;
  });
}

// Names match without regard to case: "Fractions" and "fractions" share one element, which keeps
// the spelling it was made with.
pugi::xml_node ResultsIndex::Find(const std::string& activity) {
  pugi::xml_node element = Root().find_node([&activity](pugi::xml_node node) {
    return node.name() == std::string_view(kActivity) && node.attribute(kName) &&
           EqualsIgnoreCase(node.attribute(kName).value(), activity);
  });
  if (!element) {
    element = Root().append_child(kActivity);
    Xml::SetAttribute(element, kName, activity);
  }
  return element;
}

}  // namespace Quendry
