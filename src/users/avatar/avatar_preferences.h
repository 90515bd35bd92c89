#pragma once

#include <optional>
#include <string>

#include "base/routine.h"
#include "users/preferences/base_preferences.h"

namespace Quendry {

class Auth;
class PlexaAvatarPreferences;
class SaveStamp;
class UserIcon;

/// The names in an avatar's settings file.
struct XmlPref {
  static constexpr const char* Filename = "Avatar.xml";
  /// The file of a figure with a replacement head.
  static constexpr const char* AltFilename = "altAvatar.xml";

  static constexpr const char* IsBoy = "IsBoy";
  static constexpr const char* ShirtColor = "Color";
  static constexpr const char* HeadId = "HeadID";
  static constexpr const char* SkinColor = "SkinColor";
  static constexpr const char* HairId = "HairID";
  static constexpr const char* HairColor = "HairColor";
  static constexpr const char* EyebrowId = "EyebrowID";
  static constexpr const char* EyeId = "EyeID";
  static constexpr const char* EyeColor = "EyeColor";
  static constexpr const char* NoseId = "NoseID";
  static constexpr const char* GlassesId = "GlassesID";
  static constexpr const char* MouthId = "MouthID";
  static constexpr const char* BeardId = "BeardID";
  static constexpr const char* HatId = "HatID";
  static constexpr const char* TransportationId = "TransportationID";
  static constexpr const char* LastSaveDate = "LastSaveDate";
};

/// The settings behind one avatar: a user's file, or a document in memory, which is changed in
/// place and never written. A figure declares the single settings.
class AvatarPreferences : public BasePreferences {
 public:
  /// Without a user, the file lies at the data root.
  void Init(Window& window, const Ref<UserIcon>& user);
  void Init(Window& window, const std::string& filename, const Ref<UserIcon>& user);
  void Init(XmlDocument xml);
  void Init(const std::string& user, const PlexaAvatarPreferences& prefs);

  /// A settings document with the row's values.
  static XmlDocument CreateXDocument(const std::string& user, const PlexaAvatarPreferences& avatar);
  static void AddXElement(pugi::xml_node xml, const std::string& name, const std::string& type,
                          const PreferenceText& value);

  /// Takes the appearance from another settings document. Settings that are already declared keep
  /// their cached values.
  void CopyFrom(const XmlDocument& xml);

  /// Stamps and writes a changed file, and pushes it once `PlexaUpdate` has succeeded for its user.
  void Save(bool handleException) override;

  /// Brings the file and the student's row into step; the later save wins. Gives false when there
  /// is no session or student id, or a call failed.
  RoutineOf<bool> PlexaUpdate(bool startup);

  /// Sends the present values, by default to the row of the set's user.
  RoutineOf<bool> UpdateToPlexa(std::optional<std::string> altStudentId = {});

 private:
  std::string StudentId() const;
  SaveStamp& Stamp();
  Ref<PlexaAvatarPreferences> ToRow(const std::string& studentId);
  void TakeRow(const PlexaAvatarPreferences& row);

  /// Empty unless this is the user's own avatar, the one that Plexa keeps too.
  Ref<UserIcon> _student;
};

}  // namespace Quendry
