#pragma once

#include <array>
#include <functional>
#include <optional>

#include "base/date_time.h"
#include "controls/dialogs/modal_dialog.h"

namespace Quendry {

/// Is given the chosen date, or none when "None" was chosen.
using DatePickerResult = std::function<void(std::optional<DateTime>)>;

/// A calendar of one month, from which a day is picked.
class DatePicker : public ModalDialog {
 public:
  static constexpr int MaxDays = 31;
  /// The height of the band that holds the arrow buttons.
  static constexpr double TopSpacing = 75;

  /// Starts today unless a date is given. With `allowNone` the red button answers "no date";
  /// otherwise it closes without an answer, as the close button always does.
  void Init(Window& window, DatePickerResult result, std::optional<DateTime> start, bool allowNone);

  static double GetPickerWidth(const Window& window);
  bool AllowNone() const { return _allowNone; }

  void OnPickDay(DateTime date);
  /// By a year or by a month. A day that the new month lacks becomes its last.
  void OnNext(bool year) { Step(year ? 12 : 1); }
  void OnPrevious(bool year) { Step(year ? -12 : -1); }

  bool HandleCommand(const CommandInfo& command) override;
  void OnDestroy() override;

 private:
  class ArrowButton;
  class DatePickerDay;

  void AddWeekdays();
  void AddArrows();
  void ShowMonth();
  void Step(int months);
  void Finish(std::optional<DateTime> date);

  Ref<Button> _ok;
  Ref<Button> _cancel;
  Ref<ArrowButton> _previousMonth;
  Ref<ArrowButton> _nextMonth;
  Ref<ArrowButton> _previousYear;
  Ref<ArrowButton> _nextYear;
  std::array<Ref<DatePickerDay>, MaxDays> _days;
  DateTime _current;
  DatePickerResult _result;
  CommandInfo _pickDayCommand = CommandInfo::New();
  bool _allowNone = false;
};

}  // namespace Quendry
