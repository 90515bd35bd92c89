/*
 * Maps ids to files and moves records, recordings and preferences between memory and disk.
 * `GetFilePath` decides whether an id may name a file, and `DetailPath` adds a check that keeps
 * record ids off the index. `Save` writes the detail file before the index and `Delete` clears the
 * index before the files, so an interruption leaves a detail file without an entry, which
 * `GetResults` enters again, rather than an entry without a file.
 */
#include "data/store/xml_data_repository.h"

#include "base/files.h"
#include "base/random.h"
#include "base/strings.h"
#include "data/store/results_index.h"
#include "data/tree/result_sound.h"
#include "data/upload/upload_ledger.h"
#include "frame/logs/error.h"
#include "frame/logs/usage.h"
#include "frame/utils/file_path.h"
#include "frame/window/window.h"
#include "resources/media/sound.h"
#include "users/avatar/avatar.h"
#include "users/preferences/base_preferences.h"

namespace Quendry::XmlDataRepository {
namespace {

using Path = std::filesystem::path;

/// The path of a record's detail file; none for an id that cannot have one.
std::optional<Path> DetailPath(std::string id, const Ref<UserIcon>& user) {
  if (id.empty() || !user) return std::nullopt;
  std::optional<Path> path = GetFilePath(id, ResultId, user->ToString());
  // The index lies in the same folder, so the id "Results" would give "Results.xml", the index
  // itself.
  if (path && path->stem() == ResultId) return std::nullopt;
  return path;
}

XmlDocument LoadIfReadable(const std::optional<Path>& path) {
  const XmlDocument document = path ? FilePath::LoadXDocument(*path) : nullptr;
  return document && document->document_element() ? document : nullptr;
}

}  // namespace

bool Save(Results& results, const Ref<UserIcon>& user) {
  // Read first: a rebuilt index then holds only what was stored before.
  ResultsIndex index(user);
  const XmlDocument detail = Xml::NewDocument();
  results.Serialize(*detail);
  // An empty id passes, as `StoreData` makes one. A given id is checked here because `StoreData`
  // would accept "Results" and write over the index.
  if (!results.Id().empty() && !DetailPath(results.Id(), user)) return false;
  const std::optional<std::string> id = StoreData(detail, results.Id(), ResultId, *user);
  if (!id) return false;

  // The record is changed only after the detail file is written, so a failed save leaves its id,
  // user and revision as they were.
  results.SetId(*id);
  results.SetUser(user);
  results.SetStoreRevision(UploadLedger::Instance().NoteWritten(*id));
  index.Put(results);
  index.SaveLog();
  Usage::Notify(Usage::UsageEvent::Update);
  return true;
}

void Delete(const Results& results) {
  if (!results.User() || results.Id().empty()) return;
  ResultsIndex index(results.User());
  if (index.IsUnreadable()) return;
  // A record without an entry needs no save of the index and goes straight on to its files.
  if (index.RemoveResultsElement(results.Id()) && !index.SaveLog()) return;
  DeleteResultsData(results.Id(), results.User());
  UploadLedger::Instance().NoteDeleted(results.Id());
}

void DeleteResultsData(const std::string& id, const Ref<UserIcon>& user) {
  const std::optional<Path> path = DetailPath(id, user);
  const XmlDocument detail = LoadIfReadable(path);
  if (!detail) return;
  // The detail file names the recordings, so it goes last; when it cannot be read, nothing is
  // deleted.
  for (const pugi::xml_node sound : Xml::Descendants(*detail, ResultSound::TagName)) {
    DeleteSound(sound.attribute(ResultSound::XmlFilename).value());
  }
  FilePath::Delete(*path);
}

std::vector<Ref<Results>> GetResults(const Ref<UserIcon>& user, const SearchCriteria& criteria) {
  if (!user) return {};
  ResultsIndex index(user);
  // The constructor does this only for an index it has just made; one loaded from disk can still
  // lack entries.
  index.RecoverUnlisted();
  return index.Filter(criteria);
}

bool ResultsExist(const Results& results) {
  const std::optional<Path> path = DetailPath(results.Id(), results.User());
  return path && Files::IsFile(*path);
}

XmlDocument LoadXml(const std::string& filename, const Ref<UserIcon>& user) {
  if (filename.empty() || !user) return nullptr;
  std::string id = filename;
  return LoadIfReadable(GetFilePath(id, ResultId, user->ToString()));
}

XmlDocument LoadResultsXml(const Results& results) {
  return LoadXml(results.Id(), results.User());
}

std::optional<Path> GetFilePath(std::string& fileId, const std::string& folder,
                                const std::string& user, const std::string& extension) {
  if (!fileId.empty() && !Files::IsPlainName(fileId)) {
    Error::WriteLine("Invalid file id: " + fileId);
    return std::nullopt;
  }
  const Path base = FilePath::GetUserPath(user, folder);
  // The new id reaches the caller through the reference, and `StoreData` returns it.
  if (fileId.empty()) {
    do {
      fileId = GetUniquename();
    } while (Files::IsFile(base / (fileId + extension)));
  }
  // "a1" becomes "a1.xml", while "a1.XML" stays as it is.
  return base / (EndsWithIgnoreCase(fileId, extension) ? fileId : fileId + extension);
}

std::string GetUniquename() {
  return NewCompactGuid();
}

std::optional<std::string> StoreData(const XmlDocument& data, std::string fileId,
                                     const std::string& folder, const UserIcon& user) {
  const std::optional<Path> path = GetFilePath(fileId, folder, user.ToString());
  if (!path) return std::nullopt;
  // `GetFilePath` creates nothing, so the folder may still be missing.
  FilePath::ExistsCreate(path->parent_path());
  if (!FilePath::SaveXDocument(*path, data, true)) return std::nullopt;
  return fileId;
}

std::optional<std::string> SaveData(const XmlDocument& data, std::string fileId,
                                    const std::string& folder, const UserIcon& user) {
  return StoreData(data, std::move(fileId), folder, user);
}

void DeleteData(std::string fileId, const std::string& folder, const std::string& user) {
  if (fileId.empty()) return;
  if (const std::optional<Path> path = GetFilePath(fileId, folder, user)) FilePath::Delete(*path);
}

std::string SaveSound(const Ref<Sound>& sound) {
  return "";
}

Ref<Sound> LoadSound(View& view, const std::string& fileId) {
  const std::optional<Path> path = GetVoiceFilename(fileId);
  if (!path) return nullptr;
  return Make<Sound>(view, Make<SoundResource>(path->string(), SoundType::UserRecording));
}

void DeleteSound(const std::string& fileId) {
  if (const std::optional<Path> path = GetVoiceFilename(fileId)) FilePath::Delete(*path);
}

std::optional<Path> GetVoiceFilename(std::string fileId) {
  // `GetFilePath` would make up a new name for an empty id, so loading or deleting no recording
  // has to stop here.
  if (fileId.empty()) return std::nullopt;
  return GetFilePath(fileId, VoiceId, "", ".wav");
}

std::optional<std::string> Save(const Ref<BasePreferences>& preferences) {
  try {
    if (preferences) preferences->Save(false);
    return std::nullopt;
  } catch (const FileError& failure) {
    return failure.what();
  }
}

void SavePreferences(const Ref<BasePreferences>& preferences, const CommandInfo& command) {
  // Done before the window is looked up, so the preferences are saved even when there is nobody to
  // tell.
  const std::optional<std::string> failure = Save(preferences);
  if (const Ref<Window> window = Window::MainWindow(); window && command) {
    window->QueueCommand(command.SubCommand(failure ? Payload(*failure) : Payload()));
  }
}

void SaveAvatar(const Avatar& avatar, const CommandInfo& command) {
  SavePreferences(avatar.GetPreferences(), command);
}

}  // namespace Quendry::XmlDataRepository
