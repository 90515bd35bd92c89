/*
 * Keeps an avatar's appearance in step between a local settings file, a settings document and the
 * student's row on Plexa. One table pairs each part or colour key with its column, and conversions
 * in both directions run through it. Saving stamps the file with the present time, and PlexaUpdate
 * compares that stamp with the row's date to decide which side is copied. Until that comparison
 * has succeeded once in a run, saves stay local, so an older file cannot overwrite a newer row.
 */
#include "users/avatar/avatar_preferences.h"

#include <set>

#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "plexa/records/plexa_avatar_preferences.h"
#include "users/avatar/avatar_colors.h"
#include "users/avatar/avatar_layer.h"
#include "users/preferences/save_stamp.h"
#include "users/user_icon.h"

namespace Quendry {
namespace {

using Row = PlexaAvatarPreferences;

constexpr const char* kTypeBool = "bool";
constexpr const char* kTypeColor = "color";
constexpr const char* kUpdateFailed = "AvatarPreferences update failed: ";

/// A part or colour setting, and its column on Plexa.
struct Field {
  // These keys name settings in the file and in the set alike, so a changed key would no longer
  // find values that were saved under the old one.
  const char* Key;
  OptionalText Row::* Column;
  const char* DefaultPart = "";
  std::optional<Color> DefaultColor = {};

  // The presence of a default colour is what marks a row of the table as a colour. A colour entry
  // without one would be treated as text.
  const char* Type() const { return DefaultColor ? kTypeColor : UserFile::TypeString; }
};

// A new part or colour needs an entry here to be written to documents, copied, sent and received.
// IsBoy is handled apart because its column holds a number.
constexpr Field kFields[] = {
    {XmlPref::ShirtColor, &Row::color, "", AvatarColors::Shirt::Default},
    {XmlPref::HeadId, &Row::head_id, AvatarLayer::Defaults::HeadDefault},
    {XmlPref::SkinColor, &Row::skin_color, "", AvatarColors::Skin::Default},
    {XmlPref::HairId, &Row::hair_id, AvatarLayer::Defaults::Hair},
    {XmlPref::HairColor, &Row::hair_color, "", AvatarColors::Hair::Default},
    {XmlPref::EyebrowId, &Row::eyebrow_id, AvatarLayer::Defaults::Eyebrows},
    {XmlPref::EyeId, &Row::eye_id, AvatarLayer::Defaults::Eyes},
    {XmlPref::NoseId, &Row::nose_id, AvatarLayer::Defaults::Nose},
    {XmlPref::GlassesId, &Row::glasses_id},
    {XmlPref::MouthId, &Row::mouth_id, AvatarLayer::Defaults::Mouth},
    {XmlPref::TransportationId, &Row::transportation_id},
    {XmlPref::HatId, &Row::hat_id},
    {XmlPref::EyeColor, &Row::eye_color, "", AvatarColors::Eye::Default},
    {XmlPref::BeardId, &Row::beard_id},
};

/// The ids of the students whose avatars have been brought into step during this run.
std::set<std::string>& UpdatedFromPlexa() {
  // The set is shared by all preference objects and lives as long as the program, so a second
  // object for the same student may push at once.
  static std::set<std::string> students;
  return students;
}

/// The setting that a figure has declared under this key, or else a plain new one.
template <class Kind, class... Default>
Kind& Setting(BasePreferences& set, const char* key, Default... defaultValue) {
  for (const Ref<Preference>& declared : set.Children()) {
    // The cast relies on the key having been declared with the same kind that is asked for here.
    if (declared->Key() == key) return *declared.As<Kind>();
  }
  return *Make<Kind>(set, key, defaultValue...);
}

BoolPreference& IsBoySetting(BasePreferences& set) {
  return Setting<BoolPreference>(set, XmlPref::IsBoy, true);
}

Preference& SettingOf(BasePreferences& set, const Field& field) {
  if (field.DefaultColor) return Setting<ColorPreference>(set, field.Key, *field.DefaultColor);
  return Setting<StringPreference>(set, field.Key, field.DefaultPart);
}

/// A row that was initialised and never filled must not take a figure's face away.
bool HoldsFigure(const Row& row) {
  // The date is checked as well because PlexaUpdate reads it straight after this test.
  return row.date && row.head_id;
}

}  // namespace

void AvatarPreferences::Init(Window& window, const Ref<UserIcon>& user) {
  Init(window, XmlPref::Filename, user);
}

void AvatarPreferences::Init(Window& window, const std::string& filename,
                             const Ref<UserIcon>& user) {
  BasePreferences::Init(window, filename, UserIcon::NameOf(user));
  // A figure with another file, such as the alternative head, gets no student. Its saves are then
  // neither stamped nor pushed, and PlexaUpdate gives false.
  if (filename == XmlPref::Filename) _student = user;
}

void AvatarPreferences::Init(XmlDocument xml) {
  BasePreferences::Init(std::move(xml));
}

void AvatarPreferences::Init(const std::string& user, const PlexaAvatarPreferences& prefs) {
  Init(CreateXDocument(user, prefs));
}

XmlDocument AvatarPreferences::CreateXDocument(const std::string& user,
                                               const PlexaAvatarPreferences& avatar) {
  const XmlDocument document = Xml::NewDocument();
  pugi::xml_node root = document->append_child(UserFile::XmlRoot);
  Xml::SetAttribute(root, UserFile::XmlUser, user);
  const pugi::xml_node keys = root.append_child(Preference::DefaultCategory);
  // Any value other than 1, a missing one included, is written as False.
  AddXElement(keys, XmlPref::IsBoy, kTypeBool, avatar.is_boy == 1 ? "True" : "False");
  for (const Field& field : kFields) {
    AddXElement(keys, field.Key, field.Type(), avatar.*field.Column);
  }
  return document;
}

void AvatarPreferences::AddXElement(pugi::xml_node xml, const std::string& name,
                                    const std::string& type, const PreferenceText& value) {
  const pugi::xml_node key = xml.append_child(UserFile::XmlKey);
  Xml::SetAttribute(key, UserFile::XmlName, name);
  Xml::SetAttribute(key, UserFile::XmlType, type);
  // A missing value leaves the attribute out, which keeps it distinct from an empty text.
  if (value) Xml::SetAttribute(key, UserFile::XmlValue, *value);
}

void AvatarPreferences::CopyFrom(const XmlDocument& xml) {
  // Working on a clone keeps the declarations below from touching the caller's document.
  const auto source = Make<BasePreferences>(Xml::Clone(xml));
  IsBoySetting(*source);
  // The loop further down visits declared settings, so each key is declared first. The entry is
  // copied because its defaults are replaced: a key that the document lacks gets empty text or red
  // here, not the usual face from the table.
  for (Field field : kFields) {
    field.DefaultPart = "";
    if (field.DefaultColor) field.DefaultColor = Colors::Red;
    SettingOf(*source, field);
  }
  for (const Ref<Preference>& setting : source->Children()) {
    SetValue(setting->Category(), setting->Key(), setting->PrefType(), setting->PrefValue());
  }
}

void AvatarPreferences::Save(bool handleException) {
  // An unchanged set must not get a new stamp, or it would look later than a row that was really
  // edited after it.
  if (!IsModified()) return;
  if (_student) Stamp().SetDate(DateTime::UtcNow());
  SaveWithoutStamp(handleException);
  // Without a student the id is empty, and an empty id is never added to this set. The push is
  // started and not awaited, so Save returns before its outcome is known.
  if (UpdatedFromPlexa().contains(StudentId())) Window::RunCoroutine(UpdateToPlexa());
}

RoutineOf<bool> AvatarPreferences::PlexaUpdate(bool /*startup*/) {
  const Ref<Auth> auth = Window::PlexaAuth();
  const std::string studentId = StudentId();
  if (!auth || studentId.empty()) co_return false;
  const auto found = co_await FetchRows<Row>(auth->Student(studentId), Row::Lookup(studentId));
  if (found.Failure) {
    Error::WriteLine(*found.Failure);
    co_return false;
  }

  const Ref<Row> local = ToRow(studentId);
  const Ref<Row> remote = found.Last();
  bool agrees = true;
  // With no row, the local one is inserted. If the file was saved at 10:00 and the row at 10:05,
  // the row is taken; with the times reversed the file is sent. Equal dates send nothing and count
  // as agreement.
  if (!remote) {
    agrees = co_await local->Insert(auth, LoggingErrors("AvatarPreferences insert failed: "));
  } else if (!HoldsFigure(*remote) || *remote->date < *local->date) {
    agrees = co_await local->Update(auth, LoggingErrors(kUpdateFailed));
  } else if (*local->date < *remote->date) {
    TakeRow(*remote);
  }
  // A failed insert or update leaves the student out, so later saves stay local until another
  // attempt succeeds.
  if (agrees) UpdatedFromPlexa().insert(studentId);
  co_return agrees;
}

RoutineOf<bool> AvatarPreferences::UpdateToPlexa(std::optional<std::string> altStudentId) {
  const Ref<Auth> auth = Window::PlexaAuth();
  // Another id sends this appearance to that student's row without changing whose set this is.
  const std::string studentId = altStudentId.value_or(StudentId());
  if (!auth || studentId.empty()) co_return false;
  const Ref<Row> local = ToRow(studentId);
  // A set that was never stamped is sent with the present time. Only the row gets it; the file's
  // own stamp stays as it is.
  if (local->date == DateTime::Min()) local->date = DateTime::UtcNow();
  // An update needs a row to change, so one is made sure of first. Failure of either call gives
  // false.
  if (!co_await local->EnsureExists(auth, LoggingErrors(kUpdateFailed))) co_return false;
  co_return co_await local->Update(auth, LoggingErrors(kUpdateFailed));
}

std::string AvatarPreferences::StudentId() const {
  return _student ? _student->PlexaStudentId() : "";
}

SaveStamp& AvatarPreferences::Stamp() {
  return Setting<SaveStamp>(*this, XmlPref::LastSaveDate);
}

Ref<PlexaAvatarPreferences> AvatarPreferences::ToRow(const std::string& studentId) {
  const auto row = Make<Row>();
  row->student_id = studentId;
  row->date = Stamp().Date();
  row->is_boy = IsBoySetting(*this).Value();
  // Missing values become empty text, so a part that was taken off also clears its column.
  for (const Field& field : kFields) {
    (*row).*field.Column = SettingOf(*this, field).PrefValue().value_or("");
  }
  return row;
}

void AvatarPreferences::TakeRow(const PlexaAvatarPreferences& row) {
  // The row's own date is kept, so both sides compare as equal the next time. The caller must have
  // checked that it is present.
  Stamp().SetDate(*row.date);
  IsBoySetting(*this).SetValue(row.is_boy == 1);
  for (const Field& field : kFields) SettingOf(*this, field).UpdateFromPlexa(row.*field.Column);
  // Save would stamp the present time, making values that were just received look like a newer
  // local edit.
  SaveWithoutStamp(true);
}

}  // namespace Quendry
