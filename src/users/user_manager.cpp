#include "users/user_manager.h"

#include <algorithm>

#include "base/files.h"
#include "base/strings.h"
#include "base/unicode.h"
#include "engine/image/image_codec.h"
#include "engine/system/locale.h"
#include "frame/logs/error.h"
#include "frame/utils/file_path.h"
#include "frame/window/window.h"
#include "plexa/auth.h"
#include "plexa/records/plexa_result_student.h"
#include "plexa/tessor.h"
#include "resources/languages/system_language.h"
#include "resources/sprite_resource.h"
#include "users/preferences/preferences.h"
#include "users/preferences/system_preferences.h"

namespace Quendry {
namespace {

bool ValidName(const std::string& untrimmed, int maxLength) {
  const std::string name = Trim(untrimmed);
  const bool reserved = EqualsIgnoreCase(name, SystemLanguage::Teacher::TeacherText()->Text()) ||
                        EqualsIgnoreCase(name, SystemLanguage::Teacher::Guest()->Text());
  return UserManager::CanNameFolder(name) && !reserved && Utf16Length(name) <= maxLength;
}

const std::string& CheckedName(const std::string& name) {
  if (!Files::IsPlainName(name)) throw std::invalid_argument("UserManager: Invalid name");
  return name;
}

/// The names of what `list` finds; none when the folder cannot be read.
template <class Listing>
std::vector<std::string> NamesOf(Listing list) {
  std::vector<std::string> names;
  try {
    for (const Files::Path& path : list()) names.push_back(path.filename());
  } catch (const FileError& failure) {
    Error::WriteLine("Error listing users", failure);
  }
  std::erase_if(names, [](const std::string& name) { return !Files::IsPlainName(name); });
  return names;
}

}  // namespace

bool UserManager::ValidUsername(const std::string& name) {
  return ValidName(name, MaxUsernameLength);
}

bool UserManager::ValidGroupname(const std::string& name) {
  return ValidName(name, MaxGroupnameLength);
}

bool UserManager::CanNameFolder(const std::string& name) {
  return Files::IsPlainName(name) && !name.starts_with('.') &&
         name.find_first_of(":*?\"<>|") == std::string::npos;
}

void UserManager::Init(Window& window) {
  Init();
  _window = &window;
}

void UserManager::Init() {
  _userFolderPath = FilePath::GetPath(FilePath::UserFolder, "", true);
}

std::vector<std::string> UserManager::ListUsers() const {
  auto names = NamesOf([this] { return Files::ListFolders(_userFolderPath); });
  std::ranges::stable_sort(
      names, [](const auto& a, const auto& b) { return Engine::Locale::Compare(a, b) < 0; });
  return names;
}

UserManager::Users UserManager::ListUserIcons() {
  Users users;
  for (const std::string& name : ListUsers()) users.push_back(GetUserIcon(name));
  return users;
}

std::optional<std::string> UserManager::FolderName(const std::string& user) const {
  if (!Files::IsPlainName(user)) return std::nullopt;
  if (Files::IsFolder(_userFolderPath / user)) return user;
  for (const std::string& name : ListUsers()) {
    if (ToLower(name) == ToLower(user)) return name;
  }
  return std::nullopt;
}

Ref<UserIcon> UserManager::UserIconFromString(const std::string& username) {
  const std::optional<std::string> name = FolderName(username);
  return name ? GetUserIcon(*name) : nullptr;
}

std::filesystem::path UserManager::GetUserPath(const std::optional<std::string>& user) const {
  if (user) return _userFolderPath / CheckedName(*user);
  return _window.Expired() ? _userFolderPath : GetUserPath(_window->User()->ToString());
}

Ref<UserIcon> UserManager::GetUserIcon(const std::string& user) {
  if (Ref<UserIcon> cached = LookupUserIcon(user)) return cached;
  // The entry's name becomes a path, so another case would split the user's work over two folders.
  const std::string name = FolderName(user).value_or(user);
  const bool hasPicture =
      !_window.Expired() && _window->UsesUserIcons() && UserIconFileExists(name);
  auto entry = Make<UserIcon>(
      name, hasPicture ? Make<SpriteResource>(GetUserIconFilename(name).string()) : nullptr);
  AddLink(entry);
  return entry;
}

Ref<UserIcon> UserManager::LookupUserIcon(const std::string& user) const {
  const auto found = _userIcons.find(ToLower(user));
  return user.empty() || found == _userIcons.end() ? nullptr : found->second;
}

void UserManager::AddLink(const Ref<UserIcon>& userIcon) {
  if (userIcon) _userIcons[ToLower(userIcon->ToString())] = userIcon;
}

void UserManager::RemoveLink(const std::string& user) {
  _userIcons.erase(ToLower(user));
}

Ref<Auth> UserManager::Session() const {
  return _window.Expired() ? Tessor::PlexaAuth() : _window->GetSystemPreferences()->GetAuth();
}

Routine UserManager::AddUser(std::string user) {
  CheckedName(user);
  std::string studentId;
  if (const Ref<Auth> auth = Session()) {
    const QueryParameters student = {user, auth->user_id};
    const auto takeId = [&studentId](const OptionalText& row, const OptionalText&) {
      const auto record = row ? Auth::DeserializeObject<PlexaResultStudent>(*row) : nullptr;
      if (record) studentId = record->student_id;
    };
    co_await auth->QueryTeacherIfNotExist({"GetStudentByUsername", "ss", student},
                                          {"InsertStudent", "ss", student}, takeId);
  }
  AddUser(user, studentId);
}

Ref<UserIcon> UserManager::AddUser(const std::string& user, std::string studentId) {
  const std::string name = FolderName(user).value_or(user);
  Files::CreateFolders(GetUserPath(name));
  // An entry that was asked for in another case would lead to another folder.
  if (UserIcon::NameOf(LookupUserIcon(name)) != name) RemoveLink(name);
  Ref<UserIcon> entry = GetUserIcon(name);
  entry->SetPlexaStudentId(std::move(studentId));
  return entry;
}

void UserManager::DeleteUser(const std::string& user) {
  const std::string name = FolderName(user).value_or(user);
  const std::filesystem::path folder = GetUserPath(name);
  if (const auto window = _window.Lock(); window && UserIcon::NameOf(window->User()) == name) {
    window->SetClass({});
    window->SetUser(nullptr);
  }
  RemoveLink(user);
  FilePath::DeleteDirectory(folder);
}

std::filesystem::path UserManager::GetUserIconFilename(const std::string& user) const {
  return GetUserPath(user) / IconFilename;
}

bool UserManager::UserIconFileExists(const std::string& user) const {
  return Files::IsPlainName(user) && Files::IsFile(GetUserIconFilename(user));
}

Ref<UserIcon> UserManager::SetUsersIcon(const Ref<UserIcon>& user,
                                        std::shared_ptr<Engine::Texture> iconSource, bool save) {
  if (!iconSource) throw std::invalid_argument("UserManager: Missing picture");
  const std::string name = user->ToString();
  auto entry = Make<UserIcon>(name, Make<SpriteResource>(iconSource, name + ":SetUsersIcon"));
  entry->SetPlexaStudentId(user->PlexaStudentId());
  if (save) {
    Files::Write(GetUserIconFilename(name), Engine::EncodeJpeg(*iconSource));
    AddLink(entry);
  }
  return entry;
}

bool UserManager::HasPassword(const Ref<UserIcon>& user) {
  const Ref<Window> window = _window.Lock();
  if (!window) return false;
  const Ref<UserIcon> current = window->User();
  window->SetUser(user);
  const bool hasPassword = !window->ProgramPreferences()->Password().empty();
  window->SetUser(current);
  return hasPassword;
}

bool UserManager::VerifyUser(const Ref<UserIcon>& userIcon, const std::string& password) const {
  if (_window.Expired()) return false;
  const Ref<Preferences> current = _window->ProgramPreferences();
  return current->User() == UserIcon::NameOf(userIcon) && current->Password() == password;
}

bool UserManager::Login(const Ref<UserIcon>& userIcon, const std::string& password) {
  if (!VerifyUser(userIcon, password)) return false;
  _window->OnLogin(userIcon);
  return true;
}

bool UserManager::Login(const Users& classList) {
  if (_window.Expired() || classList.empty()) return false;
  _window->SetClass(classList);
  _window->OnLogin(classList.front());
  return true;
}

std::filesystem::path UserManager::GetFilename(const std::string& filename,
                                               const std::string& extension) const {
  if (filename.empty() || extension.empty()) {
    throw std::invalid_argument("UserManager: Missing filename/extension");
  }
  return _userFolderPath / CheckedName(filename + extension);
}

std::vector<std::string> UserManager::ListGroups() const {
  auto names = NamesOf([this] { return Files::ListFiles(_userFolderPath, GroupExtension); });
  for (std::string& name : names)
    name.resize(name.size() - std::string_view(GroupExtension).size());
  std::erase(names, "");
  return names;
}

bool UserManager::GroupExists(const std::string& group) const {
  return FilePath::FileExists(GetFilename(group, GroupExtension));
}

bool UserManager::SaveGroupList(const std::string& group, const Users& users) const {
  const XmlDocument document = Xml::NewDocument();
  pugi::xml_node root = document->append_child(XmlGroup);
  for (const Ref<UserIcon>& user : users) {
    Xml::SetAttribute(root.append_child(XmlUser), XmlName, user->ToString());
  }
  return FilePath::SaveXDocument(GetFilename(group, GroupExtension), document, true);
}

UserManager::Users UserManager::LoadGroupList(const std::string& group) {
  const XmlDocument document = FilePath::LoadXDocument(GetFilename(group, GroupExtension));
  Users users;
  for (const pugi::xml_node member : document->child(XmlGroup).children(XmlUser)) {
    if (auto user = UserIconFromString(member.attribute(XmlName).value())) users.push_back(user);
  }
  return users;
}

void UserManager::DeleteGroup(const std::string& group) const {
  FilePath::Delete(GetFilename(group, GroupExtension));
}

}  // namespace Quendry
