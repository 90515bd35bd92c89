/*
 * Builds a modal calendar whose day buttons are made once, then moved, shown or hidden as the
 * month changes. Button commands arrive in HandleCommand; a picked day or a step leads to
 * OnPickDay, which keeps the chosen date in _current and lays out the month again only when it
 * differs. OK and Cancel go through Finish, which answers the callback and closes. Init has to
 * create the days and the arrows before ShowMonth, which updates them.
 */
#include "controls/dates/date_picker.h"

#include <algorithm>

#include "controls/dialogs/button_row.h"
#include "engine/system/locale.h"
#include "frame/window/window.h"
#include "resources/embedded.h"
#include "resources/languages/system_language.h"
#include "ui/elements/placement_utils.h"
#include "ui/look_and_feel.h"
#include "ui/text/text.h"

namespace Quendry {
namespace {

constexpr double MinWidth = 350;
constexpr double MaxWidth = 550;
constexpr double PickerHeight = 700;
constexpr double ButtonBottom = 15;

constexpr int DaysPerWeek = 7;
constexpr double DaySize = 64;
constexpr double MinDayGap = 4;
constexpr double WeekdaysY = 135;
constexpr double WeekdaysHeight = 30;
constexpr int WeekdayZ = 10;
constexpr int DayZ = 100;
constexpr ButtonColors DayColors{Colors::Gray, Colors::Red, Colors::Yellow, Colors::LightGray};

constexpr Size ArrowSize{80, 48};
constexpr Size NarrowArrowSize{60, 48};
constexpr double NarrowDialog = 420;
constexpr double ArrowGap = 10;
constexpr int ArrowZ = 1000;

/// The place of a day in the calendar; the column is its day of the week.
Rect DayCell(const Rect& client, int column, int week) {
  // Cells narrow before the gaps vanish. A client width of 350 gives 350 / 7 - 4 = 46 per cell and
  // gaps of (350 - 322) / 8 = 3.5; a width of 550 is capped at 64, with gaps of 12.75. Height
  // stays at DaySize in both cases.
  const double width = std::min(client.Width / DaysPerWeek - MinDayGap, DaySize);
  const double gap = (client.Width - DaysPerWeek * width) / (DaysPerWeek + 1);
  return {client.X + gap + (gap + width) * column,
          client.Y + DatePicker::TopSpacing + WeekdaysHeight + (gap + DaySize) * week, width,
          DaySize};
}

Ref<Caption> NumberCaption(int number, const Ref<FontDef>& font) {
  return Make<Caption>(Make<TextResource>(LanguageId::DoNotLocalize, std::to_string(number)), font,
                       Colors::White);
}

}  // namespace

class DatePicker::ArrowButton : public Button {
 public:
  void Init(DatePicker& owner) {
    Button::Init(owner, owner.Width() < NarrowDialog ? NarrowArrowSize : ArrowSize);
    SetBackColor(LookAndFeel::Colors::ThemeBlue());
  }

  void UpdateCaption(int year) { SetCaption(NumberCaption(year, Owner()->DefaultFont())); }
};

/// The button of one day of the month, whichever month is shown.
class DatePicker::DatePickerDay : public Button {
 public:
  void Init(DatePicker& owner, int number) {
    // The cell at 0, 0 serves only for its size; SetDay gives the button its place.
    Button::Init(owner, DayCell(owner.ClientBounds(), 0, 0).GetSize(), Embedded::RoundedRect21());
    SetPushButton(true);
    SetOnlyPush(true);
    SetCaption(NumberCaption(number, LookAndFeel::Fonts::DialogsTitle()));
  }

  void SetDay(const DatePicker& picker, DateTime day) {
    // The date travels inside the command, and HandleCommand reads it back from there.
    SetCommand(picker._pickDayCommand.SubCommand(day));
    // The weekday of the first of the month shifts the rows. If the month starts in column 3, day
    // 4 gives (3 + 4 - 1) / 7 = 0 and stays in the first row, while day 5 gives 1 and opens the
    // second.
    const int firstColumn = day.AddDays(1 - day.Day()).DayOfWeek();
    const int week = (firstColumn + day.Day() - 1) / DaysPerWeek;
    const Rect cell = DayCell(picker.ClientBounds(), day.DayOfWeek(), week);
    Place(cell.X, cell.Y, DayZ);
  }

  void SetVisualState(ButtonState state) override {
    SetBackColor(ColorForState(DayColors, state));
    Button::SetVisualState(state);
  }
};

void DatePicker::Init(Window& window, DatePickerResult result, std::optional<DateTime> start,
                      bool allowNone) {
  ModalDialog::Init(window, Make<TextResource>(LanguageId::SystemLanguage, ""),
                    GetPickerWidth(window), PickerHeight);
  _current = start.value_or(DateTime::Now());
  _result = std::move(result);
  _allowNone = allowNone;
  SetCloseButton(true);

  AddWeekdays();
  for (int index = 0; index < MaxDays; ++index) {
    _days[index] = Make<DatePickerDay>(*this, index + 1);
  }
  _ok = ButtonRow::MakeOk(*this);
  // A null caption makes MakeCancel fall back to its standard word.
  _cancel = ButtonRow::MakeCancel(*this, allowNone ? SystemLanguage::Teacher::None() : nullptr);
  ButtonRow::PlaceEvenly({_cancel, _ok}, ClientBounds(), ButtonBottom);
  AddArrows();

  // Called directly, because OnPickDay below gets the date that is already current and so would
  // not lay out the month. That call is there to press the day's button.
  ShowMonth();
  OnPickDay(_current);
}

double DatePicker::GetPickerWidth(const Window& window) {
  // A window 300 wide still gives 350, one of 400 gives 400, and one of 1000 gives 550.
  return std::clamp(window.VisibleBounds().Width, MinWidth, MaxWidth);
}

void DatePicker::AddWeekdays() {
  for (int column = 0; column < DaysPerWeek; ++column) {
    const auto name = Make<Text>(*this, SystemLanguage::Teacher::DaysOfWeek().at(column),
                                 DefaultFont(), Colors::Gray);
    // Only the horizontal extent of the cell matters here, so any week would do.
    PlacementUtils::PlaceXCentered(*name, DayCell(ClientBounds(), column, 0), WeekdaysY, WeekdayZ);
  }
}

void DatePicker::AddArrows() {
  _previousYear = Make<ArrowButton>(*this);
  _previousMonth = Make<ArrowButton>(*this);
  _nextMonth = Make<ArrowButton>(*this);
  _nextYear = Make<ArrowButton>(*this);
  _previousMonth->SetIcon(Embedded::IconLeft());
  _nextMonth->SetIcon(Embedded::IconRight());

  // The arrows stand in the top strip of the client area, centred in its height, so the row
  // helpers get that strip in place of the whole area.
  Rect band = ClientBounds();
  band.Height = TopSpacing;
  const ButtonRow::Spacing spacing{.Side = ArrowGap,
                                   .Gap = ArrowGap,
                                   .Bottom = RectUtils::Centered(ArrowSize.Height, TopSpacing),
                                   .Z = ArrowZ};
  // Both rows are listed from left to right, which puts the year arrows outermost.
  ButtonRow::PlaceLeft({_previousYear, _previousMonth}, band, spacing);
  ButtonRow::PlaceRight({_nextMonth, _nextYear}, band, spacing);
}

void DatePicker::ShowMonth() {
  SetTitle(Make<TextResource>(LanguageId::SystemLanguage, Engine::Locale::MonthAndYear(_current)));
  _previousYear->UpdateCaption(_current.Year() - 1);
  _nextYear->UpdateCaption(_current.Year() + 1);

  const int dayCount = DateTime::DaysInMonth(_current.Year(), _current.Month());
  for (int index = 0; index < MaxDays; ++index) {
    const bool inMonth = index < dayCount;
    // Days past the end of the month are skipped, as no valid date could be made for them; their
    // buttons keep an old date but are hidden and inactive.
    if (inMonth) {
      _days[index]->SetDay(*this, DateTime(_current.Year(), _current.Month(), index + 1));
    }
    _days[index]->SetVisible(inMonth);
    _days[index]->SetActive(inMonth);
  }
}

void DatePicker::OnPickDay(DateTime date) {
  const DateTime old = std::exchange(_current, date);
  // Buttons stand for day numbers, not dates, so the old one is released before the new one is
  // pressed. Going from 5 March to 5 April uses the same button twice, and the reverse order would
  // leave it up.
  _days.at(old.Day() - 1)->SetState(PushState::Up);
  if (date.Month() != old.Month() || date.Year() != old.Year()) ShowMonth();
  _days.at(date.Day() - 1)->SetState(PushState::Down);
}

void DatePicker::Step(int months) {
  // The limit is moved instead of the date, so that AddMonths never carries _current out of the
  // calendar. For a step of 12, the date must be no later than the maximum less 12 months;
  // otherwise the step is ignored.
  const bool inCalendar = months > 0 ? _current <= DateTime::Max().AddMonths(-months)
                                     : _current >= DateTime::Min().AddMonths(-months);
  if (inCalendar) OnPickDay(_current.AddMonths(months));
}

void DatePicker::Finish(std::optional<DateTime> date) {
  // Without _allowNone an empty date closes the dialog unanswered. The answer comes before Close
  // because OnDestroy drops the callback.
  if (_result && (date || _allowNone)) _result(date);
  Close();
}

bool DatePicker::HandleCommand(const CommandInfo& command) {
  if (command == _ok->Command()) {
    Finish(_current);
  } else if (command == _cancel->Command()) {
    Finish(std::nullopt);
  } else if (command == _pickDayCommand) {
    // The value must be present, which holds for the commands that SetDay makes.
    OnPickDay(command.Info().As<DateTime>().value());
  } else if (command == _nextMonth->Command() || command == _nextYear->Command()) {
    OnNext(command == _nextYear->Command());
  } else if (command == _previousMonth->Command() || command == _previousYear->Command()) {
    OnPrevious(command == _previousYear->Command());
  } else {
    return ModalDialog::HandleCommand(command);
  }
  return true;
}

void DatePicker::OnDestroy() {
  // Letting go of the callback also frees whatever it captured.
  _result = nullptr;
  ModalDialog::OnDestroy();
}

}  // namespace Quendry
