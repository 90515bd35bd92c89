#pragma once

#include <filesystem>

#include "base/xml.h"
#include "data/store/search_criteria.h"

namespace Quendry {

class Avatar;
class BasePreferences;
class View;

/// The results store. Each user has a detail file per record, and an index that lists them with
/// their summaries. Nothing is cached, and nothing is deleted to make room for its replacement.
///
/// An id that is not a plain file name names no file: nothing is read, written or deleted for it.
namespace XmlDataRepository {

using GetResultDelegate = std::function<void(Ref<Results> record)>;

/// The folder of a user's results, and the name of the index in it.
inline constexpr const char* ResultId = "Results";
/// The folder of all users' recordings.
inline constexpr const char* VoiceId = "VoiceData";
inline constexpr const char* Extension = ".xml";

// Records

/// Replaces the record's detail file and then its index entry, giving it an id when it has none.
/// False when the detail file could not be written. Every failure is logged. A record that only
/// missed the index is entered by the next `GetResults`.
bool Save(Results& results, const Ref<UserIcon>& user);

/// Removes the index entry, the detail file and the recordings. Nothing is removed when the index
/// cannot be read or written.
void Delete(const Results& results);
void DeleteResultsData(const std::string& id, const Ref<UserIcon>& user);

/// Summaries, activity by activity, and in each the newest first.
std::vector<Ref<Results>> GetResults(const Ref<UserIcon>& user,
                                     const SearchCriteria& criteria = {});

/// Finds a record on the device or else on Plexa, and calls `result` once, with it or with none.
Routine GetResult(Ref<Auth> auth, Ref<UserIcon> user, std::string id, GetResultDelegate result);

bool ResultsExist(const Results& results);

// Files. The loaders give none for a file that is missing or cannot be read.

XmlDocument LoadXml(const std::string& filename, const Ref<UserIcon>& user);
XmlDocument LoadResultsXml(const Results& results);

/// The path of a file in a folder of the user's, or of the data root when `user` is empty. It
/// creates nothing, so that reading never brings a deleted user back. An empty `fileId` is replaced
/// by an unused one.
std::optional<std::filesystem::path> GetFilePath(std::string& fileId, const std::string& folder,
                                                 const std::string& user,
                                                 const std::string& extension = Extension);
std::string GetUniquename();

/// Both give the file id that was used, or none when the write failed.
std::optional<std::string> StoreData(const XmlDocument& data, std::string fileId,
                                     const std::string& folder, const UserIcon& user);
std::optional<std::string> SaveData(const XmlDocument& data, std::string fileId,
                                    const std::string& folder, const UserIcon& user);
void DeleteData(std::string fileId, const std::string& folder, const std::string& user);

// Recordings

/// Live recordings are not kept: this writes nothing and gives the empty id.
std::string SaveSound(const Ref<Sound>& sound);
Ref<Sound> LoadSound(View& view, const std::string& fileId);
void DeleteSound(const std::string& fileId);
std::optional<std::filesystem::path> GetVoiceFilename(std::string fileId);

// Preferences

/// Gives the failure's message, or none.
std::optional<std::string> Save(const Ref<BasePreferences>& preferences);

/// Also queues `command` on the main window, carrying the failure's message or nothing.
void SavePreferences(const Ref<BasePreferences>& preferences, const CommandInfo& command);
void SaveAvatar(const Avatar& avatar, const CommandInfo& command);

}  // namespace XmlDataRepository
}  // namespace Quendry
