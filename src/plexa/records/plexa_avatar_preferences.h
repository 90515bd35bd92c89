#pragma once

#include "plexa/auth.h"

namespace Quendry {

/// A student's avatar figure. Colours are "a,r,g,b" texts, and an empty id means no such part. A
/// row that was only initialised holds none of them.
class PlexaAvatarPreferences : public Object {
 public:
  /// The call that finds a student's row.
  static ServerCall Lookup(const std::string& studentId);

  /// These three need a `date`, and send it as it is. `EnsureExists` makes an empty row when the
  /// student has none.
  QueryRoutine Insert(Ref<Auth> session, Auth::QueryResult result) const;
  QueryRoutine Update(Ref<Auth> session, Auth::QueryResult result) const;
  QueryRoutine EnsureExists(Ref<Auth> session, Auth::QueryResult result) const;

  /// Sets `date` to now, and sends the whole record.
  QueryRoutine UpdateToPlexa(Ref<Auth> session, Auth::QueryResult result);

  void Read(PlexaRow& row);

  std::string student_id;
  /// When the row was last saved, in UTC.
  std::optional<DateTime> date;
  uint8_t is_boy = 0;
  /// The shirt's colour.
  OptionalText color;
  OptionalText head_id;
  OptionalText skin_color;
  OptionalText hair_id;
  OptionalText hair_color;
  OptionalText eyebrow_id;
  OptionalText eye_id;
  OptionalText eye_color;
  OptionalText nose_id;
  OptionalText glasses_id;
  OptionalText mouth_id;
  OptionalText beard_id;
  OptionalText transportation_id;
  OptionalText hat_id;

 private:
  /// The date and the figure, in the order in which the server's functions take them.
  QueryParameters Values() const;
};

}  // namespace Quendry
