#include <memory>

#include "frame/logs/error.h"
#include "frame/logs/usage.h"
#include "frame/window/window.h"
#include "plexa/auth.h"
#include "plexa/records/plexa_usage_data.h"
#include "plexa/tessor.h"
#include "users/preferences/system_preferences.h"
#include "users/user_manager.h"

namespace Quendry {
namespace {

Ref<SystemPreferences> DeviceSettings() {
  const Ref<Window> window = Window::MainWindow();
  return window ? window->GetSystemPreferences() : nullptr;
}

std::string StudentIdOf(const std::string& name) {
  const Ref<Window> window = Window::MainWindow();
  const Ref<UserManager> users = window ? window->GetUserManager() : Tessor::GetUserManager();
  const Ref<UserIcon> user = users->UserIconFromString(name);
  return user ? user->PlexaStudentId() : "";
}

/// Held by the one routine that is sending. Two that looked the same interval up at once, as after
/// a log-off, would both miss it and both insert it.
struct Turn {};

std::weak_ptr<Turn>& CurrentTurn() {
  static std::weak_ptr<Turn> turn;
  return turn;
}

/// Makes sure that the server has the interval for one student, at least as long as it is here.
RoutineOf<bool> Send(Ref<Auth> auth, Usage::YearMonth month, UsageData record,
                     std::string studentId) {
  co_await WaitUntil([] { return CurrentTurn().expired(); });
  const auto turn = std::make_shared<Turn>();
  CurrentTurn() = turn;

  const FetchedRows<PlexaUsageData> found = co_await FetchRows<PlexaUsageData>(
      auth->Teacher(), {"GetUsageDataItem",
                        "ssiiisi",
                        {auth->user_id, auth->software_id, month.Month, month.Year, record.Day,
                         studentId, record.Start}});
  if (!found.Succeeded()) co_return false;

  const RecordOf<PlexaUsageData> row = found.Last();
  if (!row) {
    co_return co_await auth->QueryTeacher(
        "InsertUsageData", "ssiiisii",
        {auth->user_id, auth->software_id, month.Year, month.Month, record.Day, studentId,
         record.Start, record.Stop},
        LoggingErrors("Usage.PlexaUpdate error: "));
  }
  if (row->stop >= record.Stop) co_return true;
  co_return co_await auth->QueryTeacher("UpdateUsageData", "iss",
                                        {record.Stop, row->usage_id, auth->user_id},
                                        LoggingErrors("Usage.Update(usage) update error = "));
}

}  // namespace

bool Usage::IsTracking() {
  return DeviceSettings() && DeviceSettings()->TrackUsage();
}

bool Usage::IsUploading() {
  return DeviceSettings() && DeviceSettings()->UsesPlexa() && Window::MainWindow()->IsRunning();
}

Routine Usage::PlexaUpdate() {
  const bool isWebLaunch = !Window::MainWindow() && Tessor::PlexaAuth();
  if (!IsUploading() && !isWebLaunch) co_return;
  std::vector<UsageData> confirmed;
  for (const UsageData& record : GetData()) {
    if (co_await PlexaUpdate(record)) confirmed.push_back(record);
  }
  // The file may have changed meanwhile, and the current month writes its own document over it.
  if (Current() && Current()->_month == _month) {
    Current()->RemoveRecords(confirmed);
  } else {
    Load();
    RemoveRecords(confirmed);
  }
}

RoutineOf<bool> Usage::PlexaUpdate(UsageData record) {
  const Ref<Auth> auth = Window::PlexaAuth();
  if (!auth || auth->user_id.empty() || auth->software_id.empty()) co_return false;
  bool confirmed = record.Valid();
  for (const std::string& name : record.Users()) {
    const std::string studentId = StudentIdOf(name);
    if (studentId.empty() || !co_await Send(auth, _month, record, studentId)) confirmed = false;
  }
  co_return confirmed;
}

}  // namespace Quendry
