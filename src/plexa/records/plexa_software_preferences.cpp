#include "plexa/records/plexa_software_preferences.h"

#include "frame/logs/error.h"
#include "plexa/plexa_utils.h"

namespace Quendry {

QueryRoutine PlexaSoftwarePreferences::SaveNewCloudEnabled(Ref<Auth> session,
                                                           Auth::QueryResult result) {
  const auto found = co_await FetchRows<PlexaSoftwarePreferences>(
      session->Account(), {"GetCloudEnabled", "ss", {student_id, software_id}});
  if (!found.Succeeded()) {
    Notify(result, std::nullopt, found.Failure);
    co_return false;
  }
  if (!found.Rows.empty()) {
    Error::WriteLine("SaveNewCloudEnabled - Already existed!!!");
    co_return co_await UpdateCloudEnabled(session, result);
  }
  const std::string neverSaved = PlexaUtils::ToSql(DateTime::Min());
  co_return co_await session->QueryPlexa(
      "SaveNewCloudEnabled", "ssis", {student_id, software_id, cloud_enabled, neverSaved}, result);
}

QueryRoutine PlexaSoftwarePreferences::UpdateCloudEnabled(Ref<Auth> session,
                                                          Auth::QueryResult result) {
  co_return co_await session->QueryPlexa("UpdateCloudEnabled", "iss",
                                         {cloud_enabled, student_id, software_id}, result);
}

QueryRoutine PlexaSoftwarePreferences::UpdatePrefData(Ref<Auth> session, Auth::QueryResult result) {
  date = DateTime::UtcNow();
  co_return co_await session->QueryStudent(
      student_id, "UpdateSoftwarePrefs", "ssss",
      {pref_data, PlexaUtils::ToSql(date), student_id, software_id}, result);
}

void PlexaSoftwarePreferences::Read(PlexaRow& row) {
  row.Read("student_id", student_id);
  row.Read("software_id", software_id);
  row.Read("cloud_enabled", cloud_enabled);
  row.Read("date", date);
  row.Read("pref_data", pref_data);
}

}  // namespace Quendry
