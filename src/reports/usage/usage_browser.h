#pragma once

#include <optional>
#include <string>
#include <vector>

#include "controls/dialogs/modal_dialog.h"
#include "frame/logs/usage.h"
#include "reports/usage/usage_graph.h"

namespace Quendry {

class CanvasSprite;
class DropList;

/// What the usage dialogs share: the graph of one month with its total, the lists of years, months
/// and users, and the arrows. A subclass supplies the data, at once or later.
class UsageBrowser : public ModalDialog {
 public:
  /// Such as "1:05".
  static std::string TimeString(int64_t minutes);

  const Ref<DropList>& YearList() const { return _year; }
  const Ref<DropList>& MonthList() const { return _month; }
  const Ref<DropList>& UserList() const { return _user; }
  const Ref<Button>& PreviousButton() const { return _previous; }
  const Ref<Button>& NextButton() const { return _next; }

  bool HandleCommand(const CommandInfo& command) override;

 protected:
  /// A stretch of use. The empty name stands for the guest.
  struct Interval {
    int Day = 0;
    int Start = 0;
    int Stop = 0;
    std::vector<std::string> Users;
  };

  static constexpr int ButtonZ = 500;
  static constexpr double AxisCaptionX = 5;

  void Init(Window& window);

  /// These are answered by `ShowMonths`, `ShowMonth` and `OnMonthDeleted`. An answer must not come
  /// after a later question of the first two kinds.
  virtual void LoadMonths(int year) = 0;
  virtual void LoadMonth(Usage::YearMonth month) = 0;
  virtual void DeleteMonth(Usage::YearMonth month) = 0;

  /// Newest first.
  void ShowYears(const std::vector<int>& years);
  /// Ascending.
  void ShowMonths(const std::vector<int>& months);
  void ShowMonth(std::vector<Interval> intervals, bool hasGuest,
                 const std::vector<std::string>& names);
  void OnMonthDeleted();
  virtual void ShowNoResults();

  /// Of the selected month and user; none while no month is shown.
  std::optional<UsageGraph> Graph() const;
  UsageGraph::Captions PrintCaptions() const;

  const Ref<Button>& DeleteButton() const { return _delete; }
  const Ref<Text>& TotalText() const { return _total; }

 private:
  enum class Landing { FirstMonth, LastMonth };

  void AddButtons();
  void AddGraph();
  void AddLists();
  Ref<DropList> AddList(const Ref<TextResource>& caption, double x, double width);

  std::optional<Usage::YearMonth> SelectedMonth() const;
  void OnYearSelect(Landing landing = Landing::LastMonth);
  void OnMonthSelect();
  void OnUserSelect();
  void ClearGraph();
  void ShowArrows();
  /// -1 goes a month back and 1 a month on.
  void Step(int direction);
  void OnDelete(bool confirmed);

  Ref<Button> _ok;
  Ref<Button> _previous;
  Ref<Button> _next;
  Ref<Button> _delete;
  Ref<CanvasSprite> _draw;
  Ref<DropList> _year;
  Ref<DropList> _month;
  Ref<DropList> _user;
  Ref<Text> _total;
  Ref<Text> _hours;
  std::optional<std::vector<Interval>> _current;
  Landing _landing = Landing::LastMonth;
};

}  // namespace Quendry
