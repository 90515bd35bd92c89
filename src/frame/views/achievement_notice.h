#pragma once

#include "ui/views/view.h"

namespace Quendry {

class Text;
class TextResource;

/// Announces an achievement: a dark label in mid-screen that floats up, fades and goes away.
class AchievementtNotice : public View {
 public:
  void Init(Window& window, const Ref<TextResource>& achievementLabel);

 private:
  void FloatAway();

  Ref<Text> _label;
};

}  // namespace Quendry
