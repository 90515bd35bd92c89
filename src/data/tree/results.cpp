/*
 * Keeps the figures of a run while it is built, written and read back. Add updates the count and
 * score as members arrive, and Save computes the score afresh from the tree before storing it. A
 * successful save then marks uploads as outstanding and, for a linked student with a connection to
 * Plexa, starts one. Load fills a summary from its detail file and notes which stored revision it
 * holds, which later tells uploads whether the tree is still current.
 */
#include "data/tree/results.h"

#include <fmt/format.h>

#include "base/numbers.h"
#include "data/store/xml_data_repository.h"
#include "data/upload/upload_ledger.h"
#include "frame/logs/error.h"
#include "frame/utils/xml_utils.h"
#include "frame/window/window.h"

namespace Quendry {

const CommandInfo& Results::PlayResults() {
  static const CommandInfo command = CommandInfo::New();
  return command;
}

bool Results::PlexaDirty() {
  return UploadLedger::Instance().IsDirty();
}

void Results::SetPlexaDirty(bool dirty) {
  UploadLedger::Instance().SetDirty(dirty);
}

void Results::Init(Ref<UserIcon> user, std::string programTitle, std::string activity,
                   std::string category) {
  ResultGroup::Init();
  _user = std::move(user);
  _programTitle = std::move(programTitle);
  _activity = std::move(activity);
  _category = std::move(category);
}

void Results::Add(const Ref<ResultItem>& item) {
  ResultGroup::Add(item);
  // Plain text has no score. Any other node counts as one problem, except a nested record, which
  // brings its own count: one with 5 problems adds 5.
  if (!item || item->Tag() == ResultItem::TagName) return;
  // Without possible points the score stays as it was, because Percent would give 0.
  if (Total() > 0) _score = Percent();
  const auto record = item.As<Results>();
  _problems += record ? record->Problems() : 1;
}

void Results::AddHeader(const std::string& text) {
  AddItem("");
  AddItem(text);
  AddItem("");
}

std::string Results::GetDateString(bool withTime) const {
  return ShortDateString(StartTime()) + (withTime ? " " + ShortTimeString(StartTime()) : "");
}

std::string Results::GetScoreString() const {
  if (_scoreAlt) return *_scoreAlt;
  // A record without problems, or with a negative score, shows no percentage at all.
  return _problems != 0 && _score >= 0 ? fmt::format("{0}%", ToInt(_score)) : "";
}

std::string Results::GetSortDateString() const {
  return StartTime().ToString("yyyy/MM/dd HH:mm");
}

std::string Results::GetSortString() const {
  return _activity + (_activity.empty() || _category.empty() ? "" : " ") + _category;
}

void Results::DebugOutput() const {
  Error::WriteLine("Results:\n   {}\n   Date: {}\n   Score: {}%\n   Problems: {}{}", _activity,
                   GetDateString(true), FormatNumber(_score), _problems,
                   Items().empty() ? "" : "\n" + DisplayItems());
}

pugi::xml_node Results::Serialize(pugi::xml_node parent) const {
  pugi::xml_node element = ResultGroup::Serialize(parent);
  Xml::SetAttribute(element, XmlActivity, _activity);
  if (_complete) element.append_attribute(XmlComplete) = *_complete;
  if (_scoreAlt) Xml::SetAttribute(element, ScoreAltAttribute, *_scoreAlt);
  element.append_attribute(XmlAllUploaded) = _allUploaded;
  if (_plexaResaveAll) element.append_attribute(XmlResaveAll) = true;
  return element;
}

void Results::Deserialize(pugi::xml_node element) {
  _activity = element.attribute(XmlActivity).value();
  _allUploaded = XmlUtils::GetBoolAttribute(element, XmlAllUploaded, false);
  _plexaResaveAll = XmlUtils::GetBoolAttribute(element, XmlResaveAll, false);
  // A missing attribute must not become false, since none means that the activity did not say.
  if (element.attribute(XmlComplete)) {
    _complete = XmlUtils::GetBoolAttribute(element, XmlComplete, false);
  }
  _scoreAlt = XmlUtils::TryGetAttribute(element, ScoreAltAttribute);
  ResultGroup::Deserialize(element);
}

bool Results::Save(bool setTime) {
  if (_locked) return false;
  if (setTime) SetCompletionTime(DateTime::Now());
  if (!_user || _isSummary) return false;
  // An id means that the record was stored before, so the server may hold an older copy. The mark
  // has to be set before the write, because Serialize puts it into the file.
  if (!_id.empty()) Plexa_ResaveAll();

  int partial = 0;
  int total = 0;
  // This also sets the record's own points, from which Percent then works.
  FixScore(*this, partial, total);
  _score = Percent();
  if (!XmlDataRepository::Save(*this, _user)) return false;

  SetPlexaDirty(true);
  if (_user->PlexaStudentId().empty()) return true;
  // Noted before the connection is checked, so the record stays listed as pending when no upload
  // can start now.
  UploadLedger::Instance().NotePending(_id);
  if (Window::PlexaAuth()) Window::RunCoroutine(UpdateToPlexa());
  return true;
}

bool Results::Load() {
  if (!Items().empty()) return true;
  // Add raises the count from where it stands, so the summary's figure must not remain underneath
  // it.
  _problems = 0;
  const XmlDocument detail = XmlDataRepository::LoadResultsXml(*this);
  if (!detail || !detail->child(TagName)) {
    Error::WriteLine("The results record {} cannot be read", _id);
    // The mark keeps Save and the upload from replacing the unreadable file with an empty tree.
    _isSummary = true;
    return false;
  }
  Deserialize(detail->child(TagName));
  _isSummary = false;
  _storeRevision = UploadLedger::Instance().Revision(_id);
  return true;
}

void Results::Plexa_ResaveAll() {
  // UpdateToPlexa returns at once for a record marked as all uploaded, so the resave mark alone
  // would have no effect.
  _allUploaded = false;
  _plexaResaveAll = true;
}

void Results::RemovePlexa(ResultItem& item) {
  item.SetPlexaId("");
  if (const auto* group = dynamic_cast<const ResultGroup*>(&item)) {
    for (const Ref<ResultItem>& member : group->Items()) RemovePlexa(*member);
  }
}

}  // namespace Quendry
