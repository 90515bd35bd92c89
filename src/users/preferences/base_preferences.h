#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/object.h"
#include "users/preferences/user_file.h"

namespace Quendry {

class Preference;
class Window;

/// A set of declared settings over a shared file and, while a user is set, that user's file. A
/// derived set declares its settings in `Init` with `Make<BoolPreference>(*this, key, default)` and
/// the like. Changes stay in memory until `Save`, or until the user changes.
class BasePreferences : public Object {
 public:
  static constexpr const char* Filename = "prefs.xml";

  /// A per-user set. Make it before anybody signs in, so that its shared file is the guest's.
  void Init(Window& window);

  /// A set over one file in a user's folder, or at the data root when `user` is empty.
  void Init(Window& window, const std::string& filename, const std::string& user);
  void Init(const std::string& company, const std::string& product,
            const std::string& filename = Filename, const std::string& user = "");

  /// A set over a document in memory, which is never saved.
  void Init(XmlDocument data);

  /// Empty for a set that was made without one.
  Ref<Window> GetWindow() const;
  void SetWindow(Window* window);

  const std::vector<Ref<Preference>>& Children() const { return _children; }
  void SetChildren(std::vector<Ref<Preference>> children) { _children = std::move(children); }
  void Add(Ref<Preference> preference);

  /// The user's file while a user is set, else the shared file.
  UserFile& File() const { return _userFile ? *_userFile : *_file; }
  const XmlDocument& Document() const { return File().Document(); }
  bool IsModified() const;

  /// The name of the user whose file is open; empty for the guest.
  const std::string& User() const { return _user; }

  /// Saves and closes the last user's file, opens this one's and reads every setting again.
  void SetUser(const std::string& user);

  /// A user's missing key is filled in, from the shared file when `inheritFromGuest` is true.
  PreferenceText GetValue(const std::string& category, const std::string& name,
                          const std::string& type, const PreferenceText& defaultValue,
                          bool inheritFromGuest);
  PreferenceText GetSavedValue(const std::string& category, const std::string& name,
                               const std::string& type, const PreferenceText& defaultValue,
                               bool inheritFromGuest);
  void SetValue(const std::string& category, const std::string& name, const std::string& type,
                const PreferenceText& value);
  pugi::xml_node GetElement(const std::string& category, const std::string& name);

  /// Writes the files that changed. A failure is logged when `handleException` is true, and thrown
  /// as `FileError` otherwise. Overrides stamp the set and push it to Plexa.
  virtual void Save(bool handleException);

  /// Saves without what derived sets add: the save stamps stay, and nothing is pushed.
  void SaveWithoutStamp(bool handleException) { BasePreferences::Save(handleException); }

 protected:
  /// Called at the end of every `SetUser`.
  virtual void OnUserChange(const std::string& newUser) {}

 private:
  Weak<Window> _window;
  std::vector<Ref<Preference>> _children;
  std::unique_ptr<UserFile> _file;
  std::unique_ptr<UserFile> _userFile;
  std::string _user;
};

}  // namespace Quendry
