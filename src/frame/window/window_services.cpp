/*
 * Handles the service commands: the error log, the user's guide, updates and achievements. The
 * error log moves along a chain of commands: the prompt offers confirming or deleting, confirming
 * mails the log and hands the mailer the delete command, and deleting also withdraws the buttons
 * that lead to the prompt. An automatic update check is queued when it is due, and separate
 * commands start a download or say that there is no update.
 */
#include "base/settings.h"
#include "controls/dialogs/message_box.h"
#include "controls/dialogs/pdf_dialog.h"
#include "frame/logs/error.h"
#include "frame/views/achievement_notice.h"
#include "frame/window/window_state.h"
#include "reports/results/view_results_dialog.h"
#include "reports/support/mailer.h"
#include "reports/support/updater.h"
#include "resources/languages/system_language.h"
#include "users/preferences/achievement.h"
#include "users/preferences/system_preferences.h"

namespace Quendry {
namespace {

constexpr TimeSpan UpdateCheckInterval = TimeSpan::FromDays(7);
constexpr TimeSpan UpdateCheckDelay = TimeSpan::FromSeconds(1);

void OfferToSendErrorLog(Window& window) {
  const auto prompt = Make<TextResource>(
      "An error log has been found.  Would you like to \nsend this to the publisher?");
  Make<MessageBox>(window, Make<TextResource>("Error Log"), prompt,
                   Window::Command::ErrorLogConfirm(), Window::Command::ErrorLogDelete(),
                   MessageBox::Wording::YesNo);
}

void MailErrorLog(Window& window) {
  const std::string subject =
      "ErrorLog: " + window.ProgramTitle()->Text() + " " + Window::ProgramVersion();
  Mailer::Post(window, subject, Settings::Get(Mailer::SupportAddressSetting), Error::EmailText(),
               Window::Command::ErrorLogDelete(), /*throughEmailClient=*/true);
}

// Searches only the sprites of the current top view and both deactivates and hides each button
// that carries the ErrorLog command. Without a top view there is nothing to withdraw.
void WithdrawErrorLogButtons(const Window& window) {
  const Ref<View> top = window.TopView();
  if (!top) return;
  for (const Ref<NativeSprite>& sprite : top->GetSprites()) {
    const Ref<Button> button = sprite.As<Button>();
    if (!button || !button->Command().IsSame(Window::Command::ErrorLog())) continue;
    button->SetActive(false);
    button->SetVisible(false);
  }
}

}  // namespace

void WindowStartup::QueueUpdateCheckWhenDue(Window& window) {
  // LastUpdate is a tick count. The check is due only when more than seven days have passed: after
  // a check at noon on the 1st, noon on the 8th is still too early.
  const DateTime lastCheck = DateTime::FromTicks(window.GetSystemPreferences()->LastUpdate());
  if (!Updater::HasAutoUpdate(window) || DateTime::Now() <= lastCheck + UpdateCheckInterval) return;
  window.QueueCommand(Window::Command::CheckForUpdateS3().SubCommand(false), UpdateCheckDelay);
}

bool WindowCommands::HandleServiceCommand(Window& window, const CommandInfo& command) {
  if (command == Window::Command::ErrorLog()) {
    OfferToSendErrorLog(window);
  } else if (command == Window::Command::ErrorLogConfirm()) {
    MailErrorLog(window);
  } else if (command == Window::Command::ErrorLogDelete()) {
    Error::DeleteLog();
    WithdrawErrorLogButtons(window);
  } else if (command == Window::Command::UsersGuide()) {
    const Ref<PdfResource> guide = window.UsersGuide();
    if (guide) Make<PdfDialog>(window, SystemLanguage::Teacher::UserGuide(), guide);
  } else if (command == Window::Command::CheckForUpdateS3()) {
    const Payload& tell = command.Info();
    // A command without a payload counts as true. The automatic check sends false, and a payload
    // that is not a bool also ends up as false.
    Updater::CheckForUpdate(window, !tell.HasValue() || tell.As<bool>().value_or(false));
  } else if (command == Window::Command::UpdateAvailableS3()) {
    // A payload without UpdaterInfo starts no download, yet the command still counts as handled.
    if (const auto info = command.Info().As<UpdaterInfo>()) Updater::Download(*info);
  } else if (command == Window::Command::NoUpdateAvailableS3()) {
    // The Ok button gets a new command that none of these branches compares against, so pressing
    // it leads to no further step here.
    Make<MessageBox>(window, SystemLanguage::Teacher::NoUpdateTitle(),
                     SystemLanguage::Teacher::NoUpdatePrompt(), CommandInfo::New(), nullptr,
                     MessageBox::Wording::Ok);
  } else if (command == Achievement::Command()) {
    const Ref<Achievement> achievement = command.Info().AsObject<Achievement>();
    // Refused when the object is missing, because OnAchievement dereferences the achievement
    // without a check.
    if (!achievement) return false;
    window.OnAchievement(achievement);
  } else {
    return false;
  }
  return true;
}

void Window::OnAchievement(const Ref<Achievement>& achievement) {
  Make<AchievementtNotice>(*this, achievement->Label());
}

Ref<ModalDialog> Window::ViewResults(const Ref<Results>& results, bool teacher,
                                     const CommandInfo& okCommand,
                                     const Ref<TextResource>& okCaption,
                                     const CommandInfo& cancelCommand,
                                     const Ref<TextResource>& cancelCaption) {
  return Make<ViewResultsDialog>(*this, results, teacher, nullptr, okCommand, okCaption,
                                 cancelCommand, cancelCaption);
}

}  // namespace Quendry
