// Random taps, drags, keys, switch presses and resizes, on the virtual clock. The host fails the
// test for any line of the error log and for anything left alive; the test itself fails for a
// screen that offers nothing to press.

#include <cstdlib>

#include <gmock/gmock.h>

#include "app/shell/dialogs/about.h"
#include "base/random.h"
#include "controls/button.h"
#include "controls/dialogs/pdf_dialog.h"
#include "controls/native_control.h"
#include "controls/options/drop_list.h"
#include "engine/widgets/dropdown.h"
#include "support/on_screen.h"
#include "support/vesk_app.h"
#include "userdialogs/avatar/guest_avatar.h"
#include "userdialogs/login/login.h"
#include "userdialogs/login/teacher_password_box.h"
#include "userdialogs/options/options_dialog.h"
#include "userdialogs/options/user_settings.h"

namespace Vesk {
namespace {

using Engine::KeyCode;

/// A number asked for in the environment, for a long run, or the one of every run.
int Asked(const char* name, int usual) {
  const char* asked = std::getenv(name);
  return asked ? std::atoi(asked) : usual;
}

/// How many inputs each seed makes.
int InputsPerSeed() {
  return Asked("VESKORA_MONKEY_INPUTS", 1500);
}

/// How many seeds there are, numbered from 0.
int Seeds() {
  return Asked("VESKORA_MONKEY_SEEDS", 3);
}

class MonkeyTest : public testing::TestWithParam<int> {
 protected:
  MonkeyTest() {
    // The user's guide and printing would open another program.
    setenv("PATH", "", 1);
    _app.AllowLog("xdg-open");
    // There is no Plexa server to sign in to.
    _app.AllowLog("No Plexa server is set up");
    _app.UseSwitches(ScanType::DoubleSwitch);
    // Random inputs seldom finish a reading, so every third seed begins at the writing.
    if (GetParam() % 3 == 2) {
      _app.OpenStory("Radio Nine");
      _app.GoTo(VeskPage::StoryWrite);
    }
  }
  ~MonkeyTest() override { setenv("PATH", _path.c_str(), 1); }

  void OneInput() {
    const int kind = _random.Next(100);
    if (kind < 35) {
      _app.Tap(AnyPoint());
    } else if (kind < 55) {
      if (const auto aimed = AnyControl())
        _app.Tap(Testing::OnScreen::Middle(*aimed->SceneObject()));
    } else if (kind < 62) {
      _app.Drag(AnyPoint(), AnyPoint(), 1 + _random.Next(10));
    } else if (kind < 72) {
      _app.PressKey(AnyKey());
    } else if (kind < 80) {
      _app.PressNextSwitch();
    } else if (kind < 86) {
      _app.PressSelectSwitch();
    } else if (kind < 88) {
      constexpr std::array<std::pair<int, int>, 5> sizes{
          {{1368, 768}, {1024, 768}, {1920, 1080}, {800, 600}, {2560, 1080}}};
      const auto [width, height] = sizes.at(_random.Next(sizes.size()));
      _app.Resize(width, height);
    } else {
      _app.AdvanceSeconds(_random.NextDouble() * 3);
    }
    _app.AdvanceSeconds(_random.NextDouble() * 0.3);
  }

  /// An open list of choices takes a tap anywhere, which closes it.
  bool IsAListOpen() const {
    return std::ranges::any_of(_app.FindAll<DropList>(), [](const Ref<DropList>& list) {
      return list->GetDropdown() && list->GetDropdown()->IsOpen();
    });
  }

  /// The names of the views on top, top-most first.
  std::string TopViews() const {
    std::string names;
    for (const Ref<View>& view : _app.Main().ReversedViews()) {
      const View& shown = *view;
      names += TypeName(typeid(shown)) + " ";
    }
    return names;
  }

  /// Whether a teacher's dialog is open. Students reach none of them with the switches, for the
  /// menu bar is not scanned, and signing in is not scanned either: neither the login dialog nor
  /// the guest's choice of avatar that its Guest button leads to.
  bool IsTeachersTurn() const {
    return _app.Find<Login>() || _app.Find<GuestAvatar>() || _app.Find<TeacherPasswordBox>() ||
           _app.Find<UserSettings>() || _app.Find<OptionsDialog>() || _app.Find<PdfDialog>() ||
           _app.Find<About>();
  }

  /// Something that a tap can reach, and something that the switches can reach on a student's
  /// screen.
  bool HasAWayOut() {
    const bool tappable =
        std::ranges::any_of(_app.FindAll<NativeControl>(), [](const auto& control) {
          return control->Active() && !Testing::OnScreen::IsCovered(control->SceneObject());
        });
    if (!tappable) return IsAListOpen();
    if (IsTeachersTurn() || _app.Prefs().GetScanType() == ScanType::Disabled) return true;
    for (int step = 0; step < 120 && !_app.Highlighted(); ++step) {
      _app.PressNextSwitch();
      _app.AdvanceSeconds(0.5);
    }
    return static_cast<bool>(_app.Highlighted());
  }

 protected:
  Point AnyPoint() {
    const Rect screen = _app.GetWindow().VisibleBounds();
    return {screen.X + _random.NextDouble() * screen.Width,
            screen.Y + _random.NextDouble() * screen.Height};
  }

  Ref<NativeControl> AnyControl() {
    std::vector<Ref<NativeControl>> reachable;
    for (const Ref<NativeControl>& control : _app.FindAll<NativeControl>()) {
      if (!Testing::OnScreen::IsCovered(control->SceneObject())) reachable.push_back(control);
    }
    return reachable.empty() ? nullptr : reachable.at(_random.Next(std::ssize(reachable)));
  }

  KeyCode AnyKey() {
    constexpr std::array keys{KeyCode::Space,  KeyCode::Return,    KeyCode::Tab,
                              KeyCode::Escape, KeyCode::Backspace, KeyCode::A,
                              KeyCode::N,      KeyCode::Digit1,    KeyCode::Period};
    return keys.at(_random.Next(keys.size()));
  }

  std::string _path = std::getenv("PATH") ? std::getenv("PATH") : "";
  Testing::VeskApp _app;
  RandomGenerator _random{static_cast<uint64_t>(GetParam())};
};

TEST_P(MonkeyTest, LeavesAWayOutOfEveryScreen) {
  for (int input = 1; input <= InputsPerSeed(); ++input) {
    OneInput();
    if (input % 25 == 0) {
      _app.Settle();
      if (!HasAWayOut()) _app.SaveScreenshot(fmt::format("monkey-{}-{}", GetParam(), input));
      ASSERT_TRUE(HasAWayOut()) << "after input " << input << " of seed " << GetParam() << ", on "
                                << testing::PrintToString(_app.VisibleTexts()) << " under "
                                << TopViews();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Journeys, MonkeyTest, testing::Range(0, Seeds()));

}  // namespace
}  // namespace Vesk
