#pragma once

#include <optional>
#include <string>

#include "base/xml.h"

namespace Quendry {

class Window;

/// The text form of a setting. A stored key without a value is absent, which differs from empty.
using PreferenceText = std::optional<std::string>;

/// One settings file held in memory: typed values by category and key, written whole and only when
/// changed. Nothing that could not be read is ever overwritten: a file that does not parse is set
/// aside by the next save, and after an I/O error every save fails.
class UserFile {
 public:
  static constexpr const char* XmlRoot = "Data";
  static constexpr const char* XmlProgram = "Application";
  static constexpr const char* XmlCompany = "Company";
  static constexpr const char* XmlUser = "User";
  static constexpr const char* XmlKey = "Key";
  static constexpr const char* XmlName = "Name";
  static constexpr const char* XmlType = "Type";
  static constexpr const char* XmlValue = "Value";

  static constexpr const char* TypeString = "string";
  static constexpr const char* TypeEncrypted = "encrypted";

  /// Opens `filename` in the user's folder, which is created, or at the data root when `user` is
  /// empty. `window` may be null.
  UserFile(const Window* window, const std::string& user, const std::string& filename);
  UserFile(const std::string& company, const std::string& program, const std::string& user,
           const std::string& filename);

  /// Wraps a document that is never written.
  explicit UserFile(XmlDocument data);

  bool IsModified() const { return _isModified; }
  void SetIsModified(bool modified) { _isModified = modified; }
  const XmlDocument& Document() const { return _document; }

  /// Both create the category when it is missing.
  pugi::xml_node GetCategory(const std::string& category);
  pugi::xml_node GetElement(const std::string& category, const std::string& key);

  /// A key that is missing or has another type is written with `defaultValue`.
  PreferenceText GetValue(const std::string& category, const std::string& key,
                          const std::string& type, const PreferenceText& defaultValue);

  /// What the disk holds, ignoring unsaved changes.
  PreferenceText GetSavedValue(const std::string& category, const std::string& key,
                               const std::string& type, const PreferenceText& defaultValue);

  /// The key's element as the disk holds it, in a document that `holder` then keeps.
  pugi::xml_node GetSavedElement(const std::string& category, const std::string& key,
                                 XmlDocument& holder) const;

  void SetValue(const std::string& category, const std::string& key, const PreferenceText& data,
                const std::string& type);
  bool DoesValueExists(const std::string& category, const std::string& key) const;
  void DeleteValue(const std::string& category, const std::string& key);
  void DeleteCategory(const std::string& category);

  /// A failed write is logged when `handleException` is true and thrown otherwise; either way the
  /// file stays modified. Does nothing when the user's folder has been deleted.
  void Save(bool forceSave, bool handleException);
  void Close() { Save(false, true); }

  /// The value of a `Key` element.
  static PreferenceText ValueOf(pugi::xml_node element);

 private:
  enum class OnDisk { Sound, Damaged, Unreadable };

  void Load();
  void Write();
  void LogTypeError(const char* operation, const std::string& key, const std::string& type) const;

  XmlDocument _document = Xml::NewDocument();
  pugi::xml_node _root;
  std::string _path;
  bool _isModified = false;
  OnDisk _onDisk = OnDisk::Sound;
};

}  // namespace Quendry
