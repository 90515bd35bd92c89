/*
 * Opens the date picker by clicking its field, moves through it as a user would, and reads the
 * result back from the field. The picker works on a date of its own, which reaches the field with
 * OK or None and is dropped with Cancel.
 */
#include "controls/dates/date_picker.h"

#include <gtest/gtest.h>

#include "controls/button.h"
#include "controls/dates/date_picker_field.h"
#include "resources/languages/system_language.h"
#include "support/test_app.h"
#include "ui/text/text.h"

namespace Testing {
namespace {

struct DatePickerTest : testing::Test {
  // Replaces the field each time, so a test can open a second picker with other settings.
  Ref<DatePicker> OpenAt(DateTime date, bool allowNone) {
    field = Make<DatePickerField>(*view, 200, allowNone);
    field->SetValue(date);
    app.Click(field);
    return app.Find<DatePicker>();
  }

  TestApp app;
  Ref<View> view = app.Show<View>();
  Ref<DatePickerField> field;
};

TEST_F(DatePickerTest, StepsThroughMonthsAndYearsAndFillsItsField) {
  const auto picker = OpenAt({2024, 1, 31}, false);
  // January 31 has no counterpart in February, so the day falls back to 29, the last one in the
  // leap year 2024.
  picker->OnNext(false);
  EXPECT_TRUE(app.Shows("February 2024"));
  EXPECT_EQ(app.Find<Button>("29")->State(), PushState::Down);
  EXPECT_FALSE(app.Shows("30"));

  for (const Ref<TextResource>& weekday : SystemLanguage::Teacher::DaysOfWeek()) {
    EXPECT_EQ(app.Find<Text>(weekday->Text())->GetColor(), Colors::Gray) << weekday->Text();
  }

  app.Click("2025");
  // February 2025 becomes March 2025, where 31 exists again. Choosing it must release the day
  // selected before.
  picker->OnNext(false);
  app.MovePointer("12");
  app.SaveScreenshot("date-picker");
  app.Click("31");
  EXPECT_EQ(app.Find<Button>("28")->State(), PushState::Up);
  app.Click("OK");
  EXPECT_EQ(field->Value(), DateTime(2025, 3, 31));
}

TEST_F(DatePickerTest, CancelAndTypingKeepTheDateButNoneEmptiesIt) {
  OpenAt({2024, 5, 6}, false);
  app.Click("9");
  app.Click("Cancel");
  field->Focus();
  // A backspace and a digit typed into the field must leave its date alone.
  app.Type("\b1");
  EXPECT_EQ(field->Value(), DateTime(2024, 5, 6));

  OpenAt({2024, 5, 6}, true);
  app.Click("None");
  EXPECT_EQ(field->GetText(), "");
}

}  // namespace
}  // namespace Testing
