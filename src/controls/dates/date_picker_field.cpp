/*
 * Presents a text box as a date field whose text is the only store of the date: SetValue formats
 * it, Value parses it back, and a mouse press opens a DatePicker that answers through OnDatePick.
 */
#include "controls/dates/date_picker_field.h"

#include "controls/dates/date_picker.h"
#include "engine/system/locale.h"
#include "frame/window/window.h"

namespace Quendry {

void DatePickerField::Init(View& owner, Ref<FontDef> font, double width, bool allowNone) {
  TextBox::Init(owner, std::move(font), width, TextBoxType::AlphaNumeric);
  _allowNone = allowNone;
  SetValue(DateTime::Today());
  SetWantsFocus(false);
  SetHasClearButton(false);
}

void DatePickerField::Init(View& owner, double width, bool allowNone) {
  Init(owner, nullptr, width, allowNone);
  RemoveVirtualKeyboardUse();
}

std::optional<DateTime> DatePickerField::Value() const {
  return Engine::Locale::ParseDate(GetText());
}

void DatePickerField::SetValue(std::optional<DateTime> date) {
  SetText(date ? Engine::Locale::ShortDate(*date) : "");
}

void DatePickerField::OnMouseDown(Point, int clicks) {
  const Ref<Window> window = GetWindow();
  // Further clicks of a double click do not open a second picker.
  if (clicks != 1 || !window) return;
  // The field may be gone before the answer comes, in which case the answer is dropped.
  const auto onPick = [self = Weak(this)](std::optional<DateTime> date) {
    if (const Ref<DatePickerField> field = self.Live()) field->OnDatePick(date);
  };
  Make<DatePicker>(*window, onPick, Value(), _allowNone);
}

}  // namespace Quendry
