#pragma once

#include <gmock/gmock.h>

#include "base/random.h"
#include "data/tree/results.h"
#include "support/writing_student.h"

namespace Vesk {

/// Ann on the first page of the writing screen.
class WritingFixture : public testing::Test {
 protected:
  WritingFixture() {
    _app.OpenStory("Radio Nine");
    RandomGenerator::Shared().Seed(1);
    _app.GoTo(VeskPage::StoryWrite);
  }

  /// The one stored record.
  Ref<Results> Record() const {
    const auto records = _app.StoredResults();
    EXPECT_EQ(records.size(), 1u);
    return records.at(0);
  }

  /// The scored lines of a group of that record, such as "0/1 Frogs can hop."
  std::vector<std::string> Tries(QuestionType type) const {
    const auto& types = StoryWrite::QuestionTypes();
    const auto group = Record()->Items().at(std::ranges::find(types, type) - types.begin());
    std::vector<std::string> lines;
    for (const auto& item : group.As<ResultGroup>()->Items()) {
      if (const auto line = item.As<ResultResponse>()) {
        lines.push_back(fmt::format("{}/{} {}", line->Partial(), line->Total(), line->Text()));
      }
    }
    return lines;
  }

  bool IsNarratorSpeaking() {
    return std::ranges::count(_app.Playing(), "lessaWriting - audio.mp3") > 0;
  }

  Testing::VeskApp _app;
  Testing::WritingStudent _ann{_app};
};

}  // namespace Vesk
