#include "users/preferences/user_file.h"

#include <fmt/format.h>

#include "base/files.h"
#include "frame/logs/error.h"
#include "frame/utils/file_path.h"
#include "frame/window/window.h"
#include "resources/text_resource.h"

namespace Quendry {
namespace {

constexpr const char* kDefaultCompany = "Quendry";
constexpr const char* kDefaultProgram = "Veskora";

std::string NativeTextOr(const Ref<TextResource>& text, const char* fallback) {
  return text ? text->NativeText() : fallback;
}

pugi::xml_node FindCategory(pugi::xml_node root, const std::string& category) {
  return root.child(Xml::EncodeName(category).c_str());
}

pugi::xml_node FindKey(pugi::xml_node category, const std::string& key) {
  return category.find_child_by_attribute(UserFile::XmlKey, UserFile::XmlName, key.c_str());
}

std::string TypeOf(pugi::xml_node element) {
  return element.attribute(UserFile::XmlType).value();
}

bool IsTextType(const std::string& type) {
  return type == UserFile::TypeString || type == UserFile::TypeEncrypted;
}

}  // namespace

UserFile::UserFile(const Window* window, const std::string& user, const std::string& filename)
    : UserFile(NativeTextOr(window ? window->Company() : nullptr, kDefaultCompany),
               NativeTextOr(window ? window->ProgramTitle() : nullptr, kDefaultProgram), user,
               filename) {}

UserFile::UserFile(const std::string& company, const std::string& program, const std::string& user,
                   const std::string& filename)
    : _path(FilePath::GetUserPath(user, filename, true)) {
  Load();
  if (_root) return;
  _document = Xml::NewDocument();
  _root = _document->append_child(XmlRoot);
  Xml::SetAttribute(_root, XmlProgram, program);
  Xml::SetAttribute(_root, XmlCompany, company);
  if (!user.empty()) Xml::SetAttribute(_root, XmlUser, user);
  _isModified = true;
}

UserFile::UserFile(XmlDocument data)
    : _document(std::move(data)), _root(_document->child(XmlRoot)) {}

void UserFile::Load() {
  try {
    const std::optional<std::string> bytes = Files::ReadIfExists(_path);
    if (!bytes) return;
    _document = Xml::Parse(*bytes);
    _root = _document->child(XmlRoot);
    if (!_root) throw XmlError("This is not a settings file");
  } catch (const XmlError& failure) {
    _onDisk = OnDisk::Damaged;
    Error::WriteLine("Error loading xml " + _path, failure);
  } catch (const FileError& failure) {
    _onDisk = OnDisk::Unreadable;
    Error::WriteLine("Error loading xml " + _path, failure);
  }
}

PreferenceText UserFile::ValueOf(pugi::xml_node element) {
  const pugi::xml_attribute value = element.attribute(XmlValue);
  return value ? PreferenceText(value.value()) : std::nullopt;
}

pugi::xml_node UserFile::GetCategory(const std::string& category) {
  if (category.empty()) return {};
  if (const pugi::xml_node found = FindCategory(_root, category)) return found;
  _isModified = true;
  return _root.append_child(Xml::EncodeName(category).c_str());
}

pugi::xml_node UserFile::GetElement(const std::string& category, const std::string& key) {
  return FindKey(GetCategory(category), key);
}

PreferenceText UserFile::GetValue(const std::string& category, const std::string& key,
                                  const std::string& type, const PreferenceText& defaultValue) {
  const pugi::xml_node element = GetElement(category, key);
  if (element && TypeOf(element) == type) return ValueOf(element);
  SetValue(category, key, defaultValue, type);
  return defaultValue;
}

PreferenceText UserFile::GetSavedValue(const std::string& category, const std::string& key,
                                       const std::string& type,
                                       const PreferenceText& defaultValue) {
  if (!_isModified) return GetValue(category, key, type, defaultValue);
  if (_path.empty()) {
    Error::WriteLine("UserFile.GetSavedValue can't reload static data");
    return "";
  }
  const XmlDocument saved = FilePath::LoadXDocument(_path);
  const pugi::xml_node keys = FindCategory(saved->child(XmlRoot), category);
  if (!keys) return defaultValue;
  for (const pugi::xml_node element : keys.children(XmlKey)) {
    if (element.attribute(XmlName).value() == key && TypeOf(element) == type) {
      return ValueOf(element);
    }
  }
  LogTypeError("UserFile.GetSavedValue", key, type);
  return defaultValue;
}

pugi::xml_node UserFile::GetSavedElement(const std::string& category, const std::string& key,
                                         XmlDocument& holder) const {
  holder = _isModified && !_path.empty() ? FilePath::LoadXDocument(_path) : _document;
  return FindKey(FindCategory(holder->child(XmlRoot), category), key);
}

void UserFile::SetValue(const std::string& category, const std::string& key,
                        const PreferenceText& data, const std::string& type) {
  pugi::xml_node element = GetElement(category, key);
  if (!element) {
    element = GetCategory(category).append_child(XmlKey);
    Xml::SetAttribute(element, XmlName, key);
  } else if (const std::string storedType = TypeOf(element); storedType == type) {
    if (ValueOf(element).value_or("") == data || ValueOf(element) == data) return;
  } else if (!IsTextType(storedType) || !IsTextType(type)) {
    LogTypeError("UserFile.SetValue", key, type);
  }
  Xml::SetAttribute(element, XmlType, type);
  if (data) {
    Xml::SetAttribute(element, XmlValue, *data);
  } else {
    element.remove_attribute(XmlValue);
  }
  _isModified = true;
}

bool UserFile::DoesValueExists(const std::string& category, const std::string& key) const {
  return !FindKey(FindCategory(_root, category), key).empty();
}

void UserFile::DeleteValue(const std::string& category, const std::string& key) {
  pugi::xml_node keys = FindCategory(_root, category);
  if (keys.remove_child(FindKey(keys, key))) _isModified = true;
}

void UserFile::DeleteCategory(const std::string& category) {
  if (_root.remove_child(FindCategory(_root, category))) _isModified = true;
}

void UserFile::Save(bool forceSave, bool handleException) {
  if ((!_isModified && !forceSave) || _path.empty()) return;
  if (!Files::IsFolder(Files::Path(_path).parent_path())) return;
  try {
    Write();
  } catch (const FileError& failure) {
    if (!handleException) throw;
    Error::WriteLine("Error saving " + _path, failure);
  }
}

void UserFile::Write() {
  if (_onDisk == OnDisk::Unreadable) throw FileError("The file could not be read, so it is kept");
  if (_onDisk == OnDisk::Damaged && Files::IsFile(_path)) Files::SetAside(_path);
  _onDisk = OnDisk::Sound;
  Xml::Save(_path, *_document);
  _isModified = false;
}

void UserFile::LogTypeError(const char* operation, const std::string& key,
                            const std::string& type) const {
  Error::WriteLine(
      fmt::format("{} - File data type error [{}] key={}; type={}", operation, _path, key, type));
}

}  // namespace Quendry
