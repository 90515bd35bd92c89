#pragma once

#include "base/date_time.h"
#include "controls/text/text_box.h"

namespace Quendry {

/// Shows a date, today's at first, in the device's short form. It takes no typing: a tap opens a
/// `DatePicker`.
class DatePickerField : public TextBox {
 public:
  void Init(View& owner, Ref<FontDef> font, double width, bool allowNone);
  void Init(View& owner, double width, bool allowNone);

  bool AllowNone() const { return _allowNone; }
  /// None while the text is empty or no date.
  std::optional<DateTime> Value() const;
  void SetValue(std::optional<DateTime> date);
  void OnDatePick(std::optional<DateTime> date) { SetValue(date); }

  bool OnFocusedKeyDown(const KeyDownEvent& /*event*/) override { return false; }
  void OnMouseDown(Point mouse, int clicks) override;

 private:
  bool _allowNone = false;
};

}  // namespace Quendry
