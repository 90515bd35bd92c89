/*
 * Routes settings to a shared file and, while a user is set, to that user's file on top of it.
 * Reads consult both, with the shared value as a possible default for the user's; writes go to the
 * one that File() selects. One of the Init overloads must run first, since the other methods use
 * the shared file without a check. SetUser swaps the user's file and refreshes the declared
 * settings.
 */
#include "users/preferences/base_preferences.h"

#include "frame/window/window.h"
#include "users/preferences/preference.h"
#include "users/user_icon.h"

namespace Quendry {

void BasePreferences::Init(Window& window) {
  Init(window, Filename, UserIcon::NameOf(window.User()));
}

void BasePreferences::Init(Window& window, const std::string& filename, const std::string& user) {
  _window = &window;
  _file = std::make_unique<UserFile>(&window, user, filename);
}

// No window is bound here, so GetWindow() stays empty until SetWindow is called.
void BasePreferences::Init(const std::string& company, const std::string& product,
                           const std::string& filename, const std::string& user) {
  _file = std::make_unique<UserFile>(company, product, user, filename);
}

void BasePreferences::Init(XmlDocument data) {
  _file = std::make_unique<UserFile>(std::move(data));
}

Ref<Window> BasePreferences::GetWindow() const {
  return _window.Lock();
}

void BasePreferences::SetWindow(Window* window) {
  _window = window;
}

void BasePreferences::Add(Ref<Preference> preference) {
  _children.push_back(std::move(preference));
}

bool BasePreferences::IsModified() const {
  return _file->IsModified() || (_userFile && _userFile->IsModified());
}

void BasePreferences::SetUser(const std::string& user) {
  if (_userFile) _userFile->Close();
  _userFile =
      user.empty() ? nullptr : std::make_unique<UserFile>(GetWindow().Get(), user, Filename);
  _user = user;
  // The new file is in place before this loop, because each Refresh reads through it. OnUserChange
  // comes last, so an override sees the new user's values.
  for (const Ref<Preference>& preference : _children) preference->Refresh();
  OnUserChange(_user);
}

PreferenceText BasePreferences::GetValue(const std::string& category, const std::string& name,
                                         const std::string& type,
                                         const PreferenceText& defaultValue,
                                         bool inheritFromGuest) {
  PreferenceText shared = _file->GetValue(category, name, type, defaultValue);
  if (!_userFile) return shared;
  // With 5 in the shared file, a default of 1 and no entry of the user's own, the user gets 5 when
  // inheriting and 1 otherwise.
  return _userFile->GetValue(category, name, type, inheritFromGuest ? shared : defaultValue);
}

PreferenceText BasePreferences::GetSavedValue(const std::string& category, const std::string& name,
                                              const std::string& type,
                                              const PreferenceText& defaultValue,
                                              bool inheritFromGuest) {
  PreferenceText shared = _file->GetSavedValue(category, name, type, defaultValue);
  if (!_userFile) return shared;
  return _userFile->GetSavedValue(category, name, type, inheritFromGuest ? shared : defaultValue);
}

void BasePreferences::SetValue(const std::string& category, const std::string& name,
                               const std::string& type, const PreferenceText& value) {
  // UserFile takes the value before the type, the reverse of this method's order.
  File().SetValue(category, name, value, type);
}

pugi::xml_node BasePreferences::GetElement(const std::string& category, const std::string& name) {
  return File().GetElement(category, name);
}

void BasePreferences::Save(bool handleException) {
  // The shared file goes first; when failures are thrown, one here leaves the user's file
  // unwritten.
  _file->Save(false, handleException);
  if (_userFile) _userFile->Save(false, handleException);
}

}  // namespace Quendry
