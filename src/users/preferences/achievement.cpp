/*
 * Stores earned achievements and the counters that award them as preferences in one category.
 * Increment raises the count and calls SetValue on each achievement whose goal is reached, and a
 * value that really changes is saved and then announced on the main window.
 */
#include "users/preferences/achievement.h"

#include <algorithm>

#include "frame/window/window.h"

namespace Quendry {
namespace {

constexpr const char* kCategory = "Achievements";

}  // namespace

const CommandInfo& Achievement::Command() {
  static const CommandInfo command = CommandInfo::New();
  return command;
}

void Achievement::Init(BasePreferences& set, std::string key, Ref<TextResource> label) {
  // Inheritance goes off before Init, because Preference::Init ends by reading the value and would
  // otherwise take the guest's for a new user.
  SetUsersInheritGuestValue(false);
  BoolPreference::Init(set, kCategory, std::move(key), false);
  _label = std::move(label);
}

void Achievement::SetValue(bool value) {
  // Increment sets reached achievements again each time; this check keeps them from being saved
  // and announced twice.
  if (value == Value()) return;
  BoolPreference::SetValue(value);
  File()->Save(true);
  if (const auto window = Window::MainWindow()) {
    window->QueueCommand(Command().SubCommand(Ref(this)));
  }
}

void AchievementCounter::Init(BasePreferences& set, std::string key) {
  SetUsersInheritGuestValue(false);
  LongPreference::Init(set, kCategory, std::move(key), 0);
}

void AchievementCounter::AddAchievement(int64_t goal, Ref<Achievement> achievement) {
  const auto earlier = std::ranges::find(_achievements, goal, &Goal::first);
  if (earlier == _achievements.end()) {
    _achievements.emplace_back(goal, std::move(achievement));
  } else {
    earlier->second = std::move(achievement);
  }
}

Ref<Achievement> AchievementCounter::AddAchievement(int64_t goal, Ref<TextResource> label) {
  // A counter with key "Wins" and goal 10 declares "Wins10".
  auto achievement = Make<Achievement>(*File(), Key() + std::to_string(goal), std::move(label));
  AddAchievement(goal, achievement);
  return achievement;
}

Ref<Achievement> AchievementCounter::GetAchievement(int64_t goal) const {
  const auto found = std::ranges::find(_achievements, goal, &Goal::first);
  return found == _achievements.end() ? nullptr : found->second;
}

void AchievementCounter::Increment() {
  SetValue(Value() + 1);
  for (const auto& [goal, achievement] : _achievements) {
    // Testing for "at most" instead of "equal" also awards a goal that was added after the count
    // had passed it.
    if (goal <= Value()) achievement->SetValue(true);
  }
  File()->Save(true);
}

}  // namespace Quendry
