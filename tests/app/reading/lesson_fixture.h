#pragma once

#include <gmock/gmock.h>

#include "app/shell/screens/book_launcher.h"
#include "base/random.h"
#include "base/strings.h"
#include "controls/exit_button.h"
#include "data/tree/results.h"
#include "support/lesson_student.h"

namespace Vesk {

/// Ann, about to take a lesson.
class LessonFixture : public testing::Test {
 protected:
  LessonFixture() { RandomGenerator::Shared().Seed(13); }

  /// The recordings that begin until it has been quiet for a second, without their extensions.
  std::vector<std::string> Listen() {
    std::vector<std::string> heard;
    std::string last;
    const auto speech = [this] {
      std::vector<std::string> playing = _app.Playing();
      std::erase_if(playing,
                    [](const std::string& name) { return Contains(ToLower(name), "click"); });
      return playing.empty() ? "" : playing.back().substr(0, playing.back().rfind('.'));
    };
    _app.WaitFor([&] { return !speech().empty(); });
    while (_app.RunUntil([&] { return speech() != last && !speech().empty(); }, 1) ||
           !speech().empty()) {
      if (std::exchange(last, speech()) != last) heard.push_back(last);
    }
    return heard;
  }

  /// A group's lines, with "+" before a right response and "-" before a wrong one.
  static std::vector<std::string> Lines(const Ref<ResultItem>& group) {
    std::vector<std::string> lines;
    for (const Ref<ResultItem>& item : group.As<ResultGroup>()->Items()) {
      const auto response = item.As<ResultResponse>();
      lines.push_back((!response ? "" : response->IsCorrect() ? "+" : "-") + item->Text());
    }
    return lines;
  }

  /// Leaves, and expects the screen to be freed and nothing of it to be heard again.
  void ExpectCleanLeave() {
    const Weak<View> screen = _app.Main().CurrentView();
    _app.GoTo(VeskPage::StoryTitleBack);
    const auto speaks = [this] {
      return std::ranges::any_of(
          _app.Playing(), [](const std::string& name) { return !Contains(ToLower(name), "loop"); });
    };
    EXPECT_FALSE(_app.RunUntil(speaks, 8)) << testing::PrintToString(_app.Playing());
    EXPECT_TRUE(_app.Screen<BookLauncher>());
    EXPECT_TRUE(screen.Expired());
  }

  Testing::VeskApp _app;
  Testing::LessonStudent _student{_app};
};

}  // namespace Vesk
