#include "plexa/records/plexa_usage_data.h"

namespace Quendry {
namespace {

using UsageRows = std::vector<PlexaUsageData>;

/// Lists the account's usage within `period`: nothing, a year, or a year and a month. An account
/// with a mail address has functions of its own, which take the period first.
ServerCall UsageCall(const Auth& session, const std::string& function, QueryParameters period) {
  const std::string periodTypes(period.size(), 'i');
  if (session.email.empty()) {
    period.insert(period.begin(), session.user_id);
    return {function, "s" + periodTypes, period};
  }
  period.insert(period.end(), {session.user_id, session.email});
  return {function + "Email", periodTypes + "ss", period};
}

QueryRoutine Collect(Ref<Auth> session, std::string function, QueryParameters period,
                     std::function<void(const UsageRows&)> report) {
  UsageRows rows;
  const auto collect = [&](const std::optional<PlexaUsageData>& row, const OptionalText&) {
    if (row) {
      rows.push_back(*row);
    } else {
      report(rows);
    }
  };
  co_return co_await QueryRecords<PlexaUsageData>(session->Teacher(),
                                                  UsageCall(*session, function, period), collect);
}

std::vector<int> Column(const UsageRows& rows, int PlexaUsageData::* field) {
  std::vector<int> values;
  for (const PlexaUsageData& row : rows) values.push_back(row.*field);
  return values;
}

}  // namespace

QueryRoutine PlexaUsageData::GetUsageYears(Ref<Auth> session, UsageYearsResult result) {
  return Collect(session, "GetUsageYears", {}, [=](const UsageRows& rows) {
    Notify(result, Column(rows, &PlexaUsageData::year));
  });
}

QueryRoutine PlexaUsageData::GetUsageMonths(Ref<Auth> session, int year, UsageMonthsResult result) {
  return Collect(session, "GetUsageMonths", {year}, [=](const UsageRows& rows) {
    Notify(result, year, Column(rows, &PlexaUsageData::month));
  });
}

QueryRoutine PlexaUsageData::GetUsageData(Ref<Auth> session, int year, int month,
                                          UsageDataResult result) {
  return Collect(session, "GetUsageData", {year, month},
                 [=](const UsageRows& rows) { Notify(result, year, month, rows); });
}

QueryRoutine PlexaUsageData::DeleteMonth(Ref<Auth> session, int year, int month,
                                         UsageDeleteResult result) {
  return session->QueryTeacher(
      "DeleteUsageMonth", "sii", {session->user_id, year, month},
      [=](const OptionalText&, const OptionalText& error) { Notify(result, year, month, error); });
}

void PlexaUsageData::Read(PlexaRow& row) {
  row.Read("usage_id", usage_id);
  row.Read("plexa_id", plexa_id);
  row.Read("software_id", software_id);
  row.Read("year", year);
  row.Read("month", month);
  row.Read("day", day);
  row.Read("student_id", student_id);
  row.Read("start", start);
  row.Read("stop", stop);
}

}  // namespace Quendry
