/*
 * Describes the server's database functions as data: one table entry ties a function name to an
 * access level, a verb, a table and the parameters it takes. No query is run here; the code only
 * builds the list once and hands out a reference to it. The types string and the parameter string
 * of an entry belong together, word by word and letter by letter, so a change to one nearly always
 * needs a change to the other. Entries are grouped by subject for the reader, and a few functions
 * differ only in their parameters.
 */
#include "support/plexa/server_functions.h"

namespace Testing {

// An entry reads: name, level, verb, table, types, parameters. The types hold a letter per
// parameter, in the order of the words after them. For `UpdateSync`, "iss" goes with "active
// school_id ?student_id": `active` is the "i", `school_id` and `student_id` are the two "s". A
// bare word is a column that receives the value, and a "?" word is a column that picks the rows.
// Thus the Insert entries have only bare words, while the Select and Delete entries have none. The
// order differs between similar functions: `GetUsageData` takes the `plexa_id` first,
// `GetUsageDataEmail` takes it third.
const std::vector<ServerFunction>& ServerFunctions() {
  using enum ServerLevel;
  using enum ServerFunction::Verb;
  // A name alone does not identify an entry: `InsertStudent` is listed with "ss" and again with
  // "ssss". The words "-" and "#" name no column but still take a letter, as in
  // `GetUsageYearsEmail`, whose "ss" covers "?plexa_id -". The seventh field, given only by the
  // four functions for usage years and months, is a column and not a parameter, so it takes no
  // letter. In `MergeUserReferences_students` the same column comes twice: the first value finds
  // the rows, the second is written. Where a parameter string is split over lines, the space
  // before the closing quote keeps two column names from running together.
  static const std::vector<ServerFunction> functions = {
      // Students
      {"GetStudent", Student, Select, "students", "s", "?student_id"},
      {"GetStudents", Teacher, Select, "students", "s", "?plexa_id"},
      {"GetEnabledStudents", Teacher, Select, "students", "ss", "?plexa_id -"},
      {"GetStudentByUsername", Teacher, Select, "students", "ss", "?username ?plexa_id"},
      {"InsertStudent", Teacher, Insert, "students", "ss", "username plexa_id"},
      {"InsertStudent", Teacher, Insert, "students", "ssss",
       "username plexa_id home_password home_email"},
      {"InsertStudentWithIds", Teacher, Insert, "students", "sssss",
       "student_id username plexa_id school_id internal_id"},
      {"UpdateSync", Student, Update, "students", "iss", "active school_id ?student_id"},
      {"UpdateInternalId", Student, Update, "students", "ss", "internal_id ?student_id"},
      {"UpdatePrivacy", Student, Update, "students", "ss", "home_privacy_agreement ?student_id"},
      {"UpdateTermsOfUse", Student, Update, "students", "ss", "home_terms_of_use ?student_id"},
      {"UpdateUsernameHomeEmail", Student, Update, "students", "sss",
       "username home_email ?student_id"},

      // Products
      {"GetSoftware", Teacher, Select, "software", "s", "?software_id"},
      {"GetSoftwareIconByTitle", Teacher, Select, "software", "s", "?title"},

      // Settings
      {"GetSystemPreferences", Teacher, Select, "system_preferences", "s", "?plexa_id"},
      {"InsertSystemPreferences", Teacher, Insert, "system_preferences", "ssiisiii",
       "plexa_id date must_type_username secure_logout last_user guest_logins "
       "auto_login_single_user track_usage"},
      {"UpdateSystemPreferences", Teacher, Update, "system_preferences", "siisiiis",
       "date must_type_username secure_logout last_user guest_logins auto_login_single_user "
       "track_usage ?plexa_id"},
      {"FindUserPreference", Student, Select, "user_preferences", "s", "?student_id"},
      {"InsertUserPreference", Student, Insert, "user_preferences", "ssssisissiiiisss",
       "student_id password gender scan_type auto_scan_delay auditory_cue auditory_rollover "
       "highlight_color highlight_size debounce onscreen_keyboard music_volume "
       "sound_effects_volume avatar_voice scan_next scan_select"},
      {"UpdateUserPreference", Student, Update, "user_preferences", "sssisissiiiissss",
       "password gender scan_type auto_scan_delay auditory_cue auditory_rollover "
       "highlight_color highlight_size debounce onscreen_keyboard music_volume "
       "sound_effects_volume avatar_voice scan_next scan_select ?student_id"},
      {"FindSoftwarePreference", Student, Select, "software_preferences", "ss",
       "?student_id ?software_id"},
      {"InsertSoftwarePreference", Student, Insert, "software_preferences", "ssss",
       "student_id software_id date pref_data"},
      {"UpdateSoftwarePrefs", Student, Update, "software_preferences", "ssss",
       "pref_data date ?student_id ?software_id"},
      {"GetCloudEnabled", Account, Select, "software_preferences", "ss",
       "?student_id ?software_id"},
      {"SaveNewCloudEnabled", Account, Insert, "software_preferences", "ssis",
       "student_id software_id cloud_enabled date"},
      {"UpdateCloudEnabled", Account, Update, "software_preferences", "iss",
       "cloud_enabled ?student_id ?software_id"},
      {"FindGuestPreference", Teacher, Select, "guest_preferences", "ss", "?plexa_id ?software_id"},
      {"InsertGuestPreference", Teacher, Insert, "guest_preferences", "ssss",
       "plexa_id software_id date pref_data"},
      {"UpdateGuestPrefs", Teacher, Update, "guest_preferences", "ssss",
       "pref_data date ?plexa_id ?software_id"},
      {"GetAvatarPref", Student, Select, "avatars", "s", "?student_id"},
      {"InitAvatarPref", Student, Insert, "avatars", "ss", "student_id date"},
      {"InsertAvatarPrefs", Student, Insert, "avatars", "ssissssssssssssss",
       "student_id date is_boy color head_id skin_color hair_id hair_color eyebrow_id eye_id "
       "eye_color nose_id glasses_id mouth_id beard_id transportation_id hat_id"},
      {"UpdateAvatarPrefs", Student, Update, "avatars", "sisssssssssssssss",
       "date is_boy color head_id skin_color hair_id hair_color eyebrow_id eye_id eye_color "
       "nose_id glasses_id mouth_id beard_id transportation_id hat_id ?student_id"},

      // Results
      {"FindResult", Student, Select, "results", "sss", "?software_id ?student_id ?date"},
      {"FindResult2", Student, Select, "results", "ss", "?student_id ?local_id"},
      {"FindResultQuery1", Student, Select, "results", "ssssssi",
       "?software_id ?student_id ?activity ?category >date <date #"},
      {"FindResultQuery2", Student, Select, "results", "sssssi",
       "?software_id ?student_id ?activity >date <date #"},
      {"FindResultQuery3", Student, Select, "results", "sssssi",
       "?software_id ?student_id ?category >date <date #"},
      {"FindResultQuery4", Student, Select, "results", "ssssi",
       "?software_id ?student_id >date <date #"},
      {"InsertResult3", Student, Insert, "results", "sssissidss",
       "software_id student_id date time_taken activity category problems score score_alt "
       "local_id"},
      {"InsertResult4", Student, Insert, "results", "sssissidssi",
       "software_id student_id date time_taken activity category problems score score_alt "
       "local_id complete"},
      {"UpdateResult", Student, Update, "results", "siss", "date problems ?results_id ?student_id"},
      {"DeleteResult", Student, Delete, "results", "ss", "?results_id ?student_id"},
      {"FindResultItem", Student, Select, "result_items", "ssiis",
       "?results_id - ?group_id ?sort ?type"},
      {"InsertResultItem", Student, Insert, "result_items", "siiisiis",
       "results_id group_id sort time_taken type score_partial score_total attributes"},
      {"InsertResultItem2", Student, Insert, "result_items", "siissiis",
       "results_id group_id sort type text score_partial score_total attributes"},
      {"InsertResultItem3", Student, Insert, "result_items", "siisss",
       "results_id group_id sort type text attributes"},
      {"GetResultItems", Student, Select, "result_items", "ss", "?results_id -"},
      {"GetResultsItems", Student, Select, "result_items", "ss", "?results_id -"},

      // Usage
      {"GetUsageDataItem", Teacher, Select, "usage", "ssiiisi",
       "?plexa_id ?software_id ?month ?year ?day ?student_id ?start"},
      {"InsertUsageData", Teacher, Insert, "usage", "ssiiisii",
       "plexa_id software_id year month day student_id start stop"},
      {"UpdateUsageData", Teacher, Update, "usage", "iss", "stop ?usage_id ?plexa_id"},
      {"GetUsageYears", Teacher, Select, "usage", "s", "?plexa_id", "year"},
      {"GetUsageYearsEmail", Teacher, Select, "usage", "ss", "?plexa_id -", "year"},
      {"GetUsageMonths", Teacher, Select, "usage", "si", "?plexa_id ?year", "month"},
      {"GetUsageMonthsEmail", Teacher, Select, "usage", "iss", "?year ?plexa_id -", "month"},
      {"GetUsageData", Teacher, Select, "usage", "sii", "?plexa_id ?year ?month"},
      {"GetUsageDataEmail", Teacher, Select, "usage", "iiss", "?year ?month ?plexa_id -"},
      {"DeleteUsageMonth", Teacher, Delete, "usage", "sii", "?plexa_id ?year ?month"},

      // Error reports
      {"GetErrorLog", Teacher, Select, "errors", "sss", "?software_id ?version ?error"},
      {"InsertErrorLog", Teacher, Insert, "errors", "sss", "software_id version error"},
      {"UpdateErrorLog", Teacher, Update, "errors", "iss", "count ?error_id ?software_id"},

      // Messages
      {"CreateMessage", Teacher, Insert, "messages", "sss", "message_id subject text"},
      {"SendMessage", Teacher, Insert, "user_messages", "ssss",
       "user_id from_id expires message_id"},
      {"PurgeExpiredMessages", Teacher, Delete, "user_messages", "", ""},
      {"GetMessages", Teacher, Select, "user_messages", "s", "?user_id"},
      {"MarkMessageRead", Teacher, Update, "user_messages", "s", "?user_message_id"},
      {"DeleteMessage", Teacher, Delete, "user_messages", "s", "?user_message_id"},

      // Accounts
      {"QueryByEmail", Account, Select, "users", "s", "?email"},
      {"QueryByUserId", Account, Select, "users", "s", "?user_id"},
      {"QueryByUsername", Account, Select, "users", "s", "?username"},
      {"QueryByUsernameOrEmail", Account, Select, "users", "ss", "|username |email"},
      {"QueryByUsernameOrEmailNotId", Account, Select, "users", "sss", "|username |email !user_id"},
      {"QueryForAccountByEmail", Account, Select, "users", "s", "?email"},
      {"QueryForAccountByUsername", Account, Select, "users", "s", "?username"},
      {"QueryForAccountHazy", Account, Select, "users", "ss", "|email |username"},
      {"GetUsersByDistrict", Account, Select, "users", "s", "?district_id"},
      {"InsertIntoUsers", Account, Insert, "users", "sssssis",
       "username email first_name last_name password is_admin verification_code"},
      {"AddUserToDistrict", Account, Insert, "users", "sssssisi",
       "username email first_name last_name password is_admin district_id sadmin_full_struct"},
      {"AddUsersToDistrict", Account, Insert, "users", "sssssisi",
       "username email first_name last_name password is_admin district_id sadmin_full_struct"},
      {"MergeUserReferences_students", Account, Update, "students", "ss", "?plexa_id plexa_id"},
      {"DeleteUser", Account, Delete, "users", "s", "?user_id"},
      {"SetTemporaryPassword", Account, Update, "users", "sss",
       "temp_password temp_pass_expiration ?user_id"},
      {"GetVerificationCode", Account, Select, "users", "s", "?user_id"},
      {"ClearVerificationCode", Account, Update, "users", "s", "?user_id"},
      {"UpdatePassword", Account, Update, "users", "ss", "password ?user_id"},
      {"UpdateProfile", Account, Update, "users", "ssssiiisis",
       "username email first_name last_name sound_effects icon_style icon_color "
       "verification_code is_admin ?user_id"},
      {"UpdateName", Account, Update, "users", "sss", "first_name last_name ?user_id"},
      {"UpdateDistrictId", Account, Update, "users", "ss", "district_id ?user_id"},
      {"UpdateDataRetentionMonths", Account, Update, "users", "is",
       "data_retention_months ?user_id"},
      {"UpdateChangeLog", Teacher, Update, "users", "ss", "change_log ?user_id"},
      {"UpdatePrivacyAgreement", Teacher, Update, "users", "ss", "privacy_agreement ?user_id"},
      {"UpdateTermsOfUse", Teacher, Update, "users", "ss", "terms_of_use ?user_id"},
  };
  // The list is a function-local static, so it is built on the first call, and C++ guarantees that
  // this happens once even if several threads arrive together. That matters because the server
  // answers on threads of its own. After that the vector is const and does not change, so it can
  // be read without a lock, and references to its entries stay valid until the program's statics
  // are destroyed. The `using enum` lines stand inside the function so that short names such as
  // `Student`, `Select` and `Delete` do not spread into the namespace.
  return functions;
}

}  // namespace Testing
