#include "frame/logs/error.h"
#include "frame/views/achievement_notice.h"
#include "frame/window/window_state.h"
#include "users/preferences/achievement.h"
#include "users/preferences/system_preferences.h"

namespace Quendry {
namespace {

constexpr TimeSpan UpdateCheckInterval = TimeSpan::FromDays(7);
constexpr TimeSpan UpdateCheckDelay = TimeSpan::FromSeconds(1);

}  // namespace

void WindowStartup::QueueUpdateCheckWhenDue(Window& window) {
  const DateTime lastCheck = DateTime::FromTicks(window.GetSystemPreferences()->LastUpdate());
  if (window.PlexaId().empty() || DateTime::Now() <= lastCheck + UpdateCheckInterval) return;
  window.QueueCommand(Window::Command::CheckForUpdateS3().SubCommand(false), UpdateCheckDelay);
}

bool WindowCommands::HandleServiceCommand(Window& window, const CommandInfo& command) {
  if (command == Window::Command::ErrorLogDelete()) {
    Error::DeleteLog();
  } else if (command == Achievement::Command()) {
    const Ref<Achievement> achievement = command.Info().AsObject<Achievement>();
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

Ref<ModalDialog> Window::ViewResults(const Ref<Results>&, bool, const CommandInfo&,
                                     const Ref<TextResource>&, const CommandInfo&,
                                     const Ref<TextResource>&) {
  return nullptr;
}

}  // namespace Quendry
