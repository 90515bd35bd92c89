#pragma once

#include <gtest/gtest.h>

#include "frame/window/window.h"
#include "resources/text_resource.h"
#include "support/test_app.h"
#include "ui/values/color.h"
#include "users/preferences/preference_kinds.h"
#include "users/preferences/preferences.h"

namespace Testing {

inline Ref<TextResource> Words(std::string text) {
  return Make<TextResource>(std::move(text));
}

/// A running window with one empty view to put controls on.
class OnAView : public ::testing::Test {
 protected:
  /// How often the command has been dispatched, once all that is queued has been.
  int Times(const CommandInfo& command) {
    app.Step(2);
    return static_cast<int>(app.Dispatched(command).size());
  }

  void ForgetCommands() {
    app.Step(2);
    app.ForgetCommands();
  }

  template <class Kind, class Value>
  Ref<Kind> NewPreference(std::string key, Value value) {
    auto preference = Make<Kind>(*app.GetWindow().ProgramPreferences(), std::move(key), value);
    preference->Refresh();
    return preference;
  }

  TestApp app;
  Ref<View> view = app.Show<View>();
};

}  // namespace Testing
