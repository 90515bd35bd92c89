#pragma once

#include "plexa/auth.h"

namespace Quendry {

/// The settings that a student has in every product. Bytes hold 1 for yes and 0 for no.
class PlexaUserPreferences : public Object {
 public:
  using FindDelegate =
      std::function<void(const Ref<PlexaUserPreferences>& record, const OptionalText& error)>;

  /// Calls back once: with the record, with an error, or with neither when there is no row.
  static QueryRoutine Find(Ref<Auth> session, std::string studentId, FindDelegate result);
  /// As `Find`, but first stores the settings of a new student when there is no row.
  static QueryRoutine FindOrInsert(Ref<Auth> session, std::string studentId, FindDelegate result,
                                   bool boy);

  QueryRoutine Insert(Ref<Auth> session, Auth::QueryResult result);
  QueryRoutine Update(Ref<Auth> session, Auth::QueryResult result);

  void Read(PlexaRow& row);

  std::string student_id;
  /// When the row was last saved, in UTC.
  DateTime date;
  std::string password;
  std::string gender;
  std::string scan_type;
  /// In seconds.
  int auto_scan_delay = 0;
  std::string auditory_cue;
  uint8_t auditory_rollover = 0;
  std::string highlight_color;
  std::string highlight_size;
  int debounce = 0;
  uint8_t onscreen_keyboard = 0;
  int music_volume = 0;
  int sound_effects_volume = 0;
  std::string avatar_voice;
  /// The names of the two scanning keys.
  std::string scan_next;
  std::string scan_select;
};

}  // namespace Quendry
