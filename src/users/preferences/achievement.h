#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "frame/events/command_info.h"
#include "resources/text_resource.h"
#include "users/preferences/preference_kinds.h"

namespace Quendry {

/// Something that a user has earned. Changing it saves the set and tells the window.
class Achievement : public BoolPreference {
 public:
  /// Queued on the main window with the achievement as its payload.
  static const CommandInfo& Command();

  void Init(BasePreferences& set, std::string key, Ref<TextResource> label);

  const Ref<TextResource>& Label() const { return _label; }
  void SetLabel(Ref<TextResource> label) { _label = std::move(label); }

  void SetValue(bool value) override;

 private:
  Ref<TextResource> _label;
};

/// Counts a user's deeds, and awards each achievement when the count reaches its goal.
class AchievementCounter : public LongPreference {
 public:
  void Init(BasePreferences& set, std::string key);

  /// Replaces an earlier achievement for the same goal.
  void AddAchievement(int64_t goal, Ref<Achievement> achievement);

  /// Declares the achievement too, under this counter's key followed by the goal.
  Ref<Achievement> AddAchievement(int64_t goal, Ref<TextResource> label);
  Ref<Achievement> GetAchievement(int64_t goal) const;

  /// Counts one more, and saves the set.
  void Increment();

 private:
  using Goal = std::pair<int64_t, Ref<Achievement>>;

  std::vector<Goal> _achievements;
};

}  // namespace Quendry
