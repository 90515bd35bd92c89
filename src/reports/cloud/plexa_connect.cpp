#include "reports/cloud/plexa_connect.h"

#include <algorithm>

#include "controls/dialogs/button_row.h"
#include "controls/gel_button.h"
#include "data/store/xml_data_repository.h"
#include "data/tree/results.h"
#include "engine/system/reachability.h"
#include "frame/logs/error.h"
#include "frame/logs/usage.h"
#include "frame/scanning/scan_group.h"
#include "frame/window/window.h"
#include "plexa/auth.h"
#include "reports/cloud/student_roster.h"
#include "resources/languages/system_language.h"
#include "resources/media/sound.h"
#include "ui/elements/placement_utils.h"
#include "ui/text/text.h"
#include "users/avatar/avatar_preferences.h"
#include "users/preferences/preferences.h"
#include "users/preferences/system_preferences.h"
#include "users/user_manager.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;

constexpr double MinDialogWidth = 150;
constexpr double MaxDialogWidth = 450;
constexpr double ScreenMargins = 10;
constexpr double DialogHeight = 250;
constexpr double RetryMargin = 20;
constexpr double LabelAboveRetry = 0.25;
constexpr double LabelInTheMiddle = 0.5;
constexpr int ContentZ = 100;
constexpr size_t MaxProductIdLength = 8;

bool CanAttachAtStartup(const Window& window) {
  const std::string productId = window.PlexaId();
  return window.GetSystemPreferences()->UsesPlexa() && !productId.empty() &&
         productId.size() <= MaxProductIdLength;
}

Ref<UserIcon> UserOfStudent(const UserManager::Users& users, const std::string& studentId) {
  for (const Ref<UserIcon>& user : users) {
    if (!studentId.empty() && user->PlexaStudentId() == studentId) return user;
  }
  return nullptr;
}

Routine UploadResults(UserManager::Users users) {
  for (const Ref<UserIcon>& user : users) {
    const auto records = XmlDataRepository::GetResults(user, SearchCriteria::GeneralResults());
    for (const Ref<Results>& record : records) {
      if (!record->Plexa_AllUploaded() && record->Load()) co_await record->UpdateToPlexa();
    }
  }
}

Routine UploadUsage() {
  for (const int year : Usage::GetUsageYears()) {
    for (const int month : Usage::GetUsageMonths(year)) {
      co_await Make<Usage>(year, month)->PlexaUpdate();
    }
  }
}

Routine ExchangeSettings(Ref<Window> window, Ref<UserIcon> user) {
  StudentRoster::RememberStudentId(*window, user);
  co_await window->ProgramPreferences()->PlexaUpdate(true);
  co_await Make<AvatarPreferences>(*window, user)->PlexaUpdate(true);
}

}  // namespace

void PlexaConnect::Init(Window& window, CommandInfo onFinish) {
  Open(window, std::move(onFinish), LabelAboveRetry);
  const bool hasChanges = Preferences::PlexaDirty() || Results::PlexaDirty();
  if (!hasChanges || !Window::PlexaAuth()) {
    Finish();
  } else if (Engine::IsInternetReachable()) {
    Window::RunCoroutine(FinishAfter(PlexaUpdate()));
  } else {
    OfferRetry();
  }
}

void PlexaConnect::Init(Window& window, std::string studentId, CommandInfo onFinish,
                        bool verified) {
  Open(window, std::move(onFinish), LabelInTheMiddle);
  const Ref<Auth> session =
      verified ? window.GetSystemPreferences()->GetAuth() : Window::PlexaAuth();
  if (session && (verified || CanAttachAtStartup(window))) {
    Window::RunCoroutine(FinishAfter(PlexaLoadTeacherId(session, std::move(studentId))));
  } else {
    Finish();
  }
}

void PlexaConnect::Open(Window& window, CommandInfo onFinish, double labelPosition) {
  ModalDialog::Init(window, Teacher::QuendryPlexa(), GetDialogWidth(window), DialogHeight);
  _finishCommand = std::move(onFinish);
  _label = Make<Text>(*this, Teacher::Connecting());
  const Rect& client = ClientBounds();
  const double top = client.Y + (client.Height - _label->Height()) * labelPosition;
  PlacementUtils::PlaceXCentered(*_label, client, top, ContentZ);
}

double PlexaConnect::GetDialogWidth(const Window& window) {
  const double visibleWidth = window.VisibleBounds().Width;
  const double room = visibleWidth > 0 ? visibleWidth : window.Width();
  return std::clamp(room - ScreenMargins, MinDialogWidth, MaxDialogWidth);
}

void PlexaConnect::SetMessage(const Ref<TextResource>& text) {
  _label->SetValue(text);
  PlacementUtils::PlaceXCentered(*_label, ClientBounds(), _label->Y(), ContentZ);
}

void PlexaConnect::Finish() {
  QueueCommand(std::exchange(_finishCommand, nullptr));
  Close();
}

void PlexaConnect::OfferRetry() {
  SetMessage(Teacher::CannotConnectToInternet());
  _retry = Make<GelButton>(*this, GelColor::Yellow, ButtonStyle::Pill, Teacher::Retry());
  ButtonRow::PlaceRight({_retry}, ClientBounds(),
                        {.Side = RetryMargin, .Bottom = RetryMargin, .Z = ContentZ});
  Scanning()->Add(_retry);
}

void PlexaConnect::Retry() {
  if (!Engine::IsInternetReachable()) {
    Sound::Beep()->Play();
    return;
  }
  _retry->SetActive(false);
  Window::RunCoroutine(FinishAfter(PlexaUpdate()));
}

bool PlexaConnect::HandleCommand(const CommandInfo& command) {
  if (!_retry || command != _retry->Command()) return ModalDialog::HandleCommand(command);
  Retry();
  return true;
}

Routine PlexaConnect::FinishAfter(Routine work) {
  // The dialog has no close button, so not even an exception may leave it open.
  try {
    co_await work;
  } catch (const std::exception& failure) {
    Error::WriteLine("PlexaConnect failed", failure);
  }
  Finish();
}

Routine PlexaConnect::PlexaUpdate() {
  const Ref<Window> window = GetWindow();
  SetMessage(Teacher::UploadingResults());
  co_await UploadResults(window->GetUserManager()->ListUserIcons());
  co_await window->GetSystemPreferences()->PlexaUpdate(false);
  if (co_await window->ProgramPreferences()->PlexaUpdate(false)) Preferences::SetPlexaDirty(false);

  SetMessage(Teacher::UploadingUsageData());
  co_await UploadUsage();
}

Routine PlexaConnect::PlexaLoadTeacherId(Ref<Auth> session, std::string studentId) {
  const Ref<Window> window = GetWindow();
  SetMessage(Teacher::AttachingUsers());
  const std::optional<StudentRoster::Students> students = co_await StudentRoster::Fetch(session);
  if (!students) co_return;
  const UserManager::Users users = StudentRoster::Reconcile(*window, *students);

  SetMessage(Teacher::UploadingResults());
  co_await UploadResults(users);
  const Ref<SystemPreferences> device = window->GetSystemPreferences();
  co_await device->PlexaUpdate(true);
  device->SetPlexa_SingleUser(UserOfStudent(users, studentId));
  for (const Ref<UserIcon>& user : window->GetUserManager()->ListUserIcons()) {
    co_await ExchangeSettings(window, user);
  }

  SetMessage(Teacher::UploadingUsageData());
  co_await UploadUsage();
}

}  // namespace Quendry
