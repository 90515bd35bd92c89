#pragma once

#include <filesystem>

#include "base/xml.h"
#include "data/store/search_criteria.h"

namespace Quendry {

/// A user's index file, read into memory. It can always be made anew from the detail files, so one
/// that does not parse is set aside and rebuilt, and so is one that is missing. After an I/O error
/// it reads as empty and is never written.
class ResultsIndex {
 public:
  explicit ResultsIndex(Ref<UserIcon> user);

  bool IsUnreadable() const { return _isUnreadable; }

  /// Enters every detail file that has no entry, as a failure or a crash between the two writes of
  /// a save leaves it. Such a record is dated by its file's time, and has no category.
  void RecoverUnlisted();

  /// The summaries of the readable entries that match, in the file's order.
  std::vector<Ref<Results>> Filter(const SearchCriteria& criteria) const;

  /// Makes the record the first entry of its activity, in place of any entry with its id.
  void Put(const Results& record);

  /// False when there is no such entry.
  bool RemoveResultsElement(const std::string& id);

  /// False, and logged, when the file was not written.
  bool SaveLog() const;

 private:
  bool LoadResultsLog();
  void CreateLog();
  std::vector<std::filesystem::path> UnlistedFiles() const;
  pugi::xml_node Root() const { return _document->document_element(); }
  pugi::xml_node FindEntry(const std::string& id) const;
  /// The element of an activity, added when there is none.
  pugi::xml_node Find(const std::string& activity);
  Ref<Results> Load(pugi::xml_node entry) const;

  Ref<UserIcon> _user;
  std::filesystem::path _path;
  XmlDocument _document;
  bool _isUnreadable = false;
};

}  // namespace Quendry
