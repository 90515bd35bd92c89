/*
 * Adds up the minutes of use by day and draws them as bars on any surface. The intervals must be
 * added before `Draw`, since the longest day sets the scale, the step of the grid and the caption
 * of the axis. `Draw` works out one `Plot` from the size of the surface and passes it to the
 * bands, the grid and the bars, so that they agree on every position. `DrawCaptions` is a separate
 * step that writes into the margins around the plot.
 */
#include "reports/usage/usage_graph.h"

#include <algorithm>

#include "base/numbers.h"
#include "frame/logs/usage_data.h"
#include "resources/languages/system_language.h"
#include "resources/text_resource.h"
#include "ui/elements/placement_utils.h"

namespace Quendry {
namespace {

constexpr int MinutesPerHour = 60;
constexpr int QuarterHour = 15;
/// From this many hours on, the grid counts hours.
constexpr int HourGridFrom = 3;
/// Every month is laid out as if it had this many days.
constexpr int Columns = 31;
constexpr int LabelledDays = 5;

constexpr double AxisX = 70;
constexpr double RightMargin = 64;
/// Above and below the plot.
constexpr double Margin = 60;
constexpr double ColumnGap = 2;
constexpr double TickLength = 2;
constexpr double LabelGap = 5;
constexpr double DayLabelGap = 3;
constexpr int LabelFontSize = 12;

constexpr double CaptionLinesPerPage = 38;
constexpr double HeadingY = 20;

constexpr Color BandColor{20, 10, 10, 10};

/// Whole pixels, so that every column is as wide as the others.
int ColumnWidthFor(Size size) {
  // For a width of 900, 900 - 70 - 64 = 766, and 766 / 31 gives 24. The gaps are not taken off: 31
  // of them need 62, which the right margin of 64 absorbs.
  return ToInt(size.Width - AxisX - RightMargin) / Columns;
}
constexpr Color BarColor{200, 0, 0, 255};

}  // namespace

struct UsageGraph::Plot {
  Plot(Size size, int days, int scaleMinutes)
      : ColumnWidth(ColumnWidthFor(size)),
        Right(AxisX + (ColumnWidth + ColumnGap) * days),
        Base(size.Height - Margin),
        Height(size.Height - 2 * Margin),
        ScaleMinutes(scaleMinutes) {}

  double HeightOf(int minutes) const { return Height * minutes / ScaleMinutes; }

  /// Stands just above the base line.
  Rect Column(int day, double height) const {
    // With columns 24 wide, day 1 begins at 70 + 2 = 72 and day 2 at 72 + 26 = 98.
    const double left = AxisX + ColumnGap + (ColumnWidth + ColumnGap) * (day - 1);
    return {left, Base - 1 - height, ColumnWidth, height};
  }

  // Must stay declared before `Right`, whose initializer reads it, because members are initialized
  // in the order of declaration.
  double ColumnWidth;
  double Right;
  double Base;
  double Height;
  int ScaleMinutes;
};

void UsageGraph::Add(int day, int start, int stop) {
  const auto withinDay = [](int time) { return std::clamp(time, 0, UsageData::MinutesPerDay); };
  // Both ends are held within the day, so -10 to 50 counts as 50 minutes. A stop before the start
  // adds 0, though the day still gets an entry.
  _minutesByDay[day] += std::max(0, withinDay(stop) - withinDay(start));
}

int64_t UsageGraph::TotalMinutes() const {
  int64_t total = 0;
  for (const auto& [day, minutes] : _minutesByDay) total += minutes;
  return total;
}

int UsageGraph::ScaleHours() const {
  int longest = 0;
  for (const auto& [day, minutes] : _minutesByDay) longest = std::max(longest, minutes);
  // One more than the full hours: 59 minutes give 1 and 60 give 2. The longest bar thus stays
  // below the top, and an empty graph still has a scale of 1 to divide by.
  return longest / MinutesPerHour + 1;
}

bool UsageGraph::CountsMinutes() const {
  // A longest day of 119 minutes has a scale of 2 hours and is counted in minutes; 120 minutes
  // give 3 and are counted in hours.
  return ScaleHours() < HourGridFrom;
}

const Ref<TextResource>& UsageGraph::AxisCaption() const {
  return CountsMinutes() ? SystemLanguage::Teacher::Minutes() : SystemLanguage::Teacher::Hours();
}

void UsageGraph::Draw(IGraphSurface& surface) const {
  const Plot plot(surface.GetSize(), _daysInMonth, ScaleHours() * MinutesPerHour);
  // A canvas does not blend, so the bands go first or they would cut the grid.
  DrawDays(surface, plot);
  DrawGrid(surface, plot);
  DrawBars(surface, plot);
}

void UsageGraph::DrawDays(IGraphSurface& surface, const Plot& plot) const {
  for (int day = 1; day <= _daysInMonth; ++day) {
    const Rect column = plot.Column(day, plot.Height);
    if (day % 2 == 0) surface.FillRectangle(column, BandColor);
    if (day % LabelledDays != 0) continue;
    const std::string label = std::to_string(day);
    const double width = surface.MeasureText(label, LabelFontSize).Width;
    surface.DrawText(label, LabelFontSize, Colors::Gray,
                     {column.Center().X - width / 2, plot.Base + DayLabelGap});
  }
}

void UsageGraph::DrawGrid(IGraphSurface& surface, const Plot& plot) const {
  const int step = CountsMinutes() ? QuarterHour : MinutesPerHour;
  // The step divides the scale, so the last line falls on the top of the plot. A scale of 2 hours
  // gives eight lines, from 15 to 120.
  for (int minutes = step; minutes <= plot.ScaleMinutes; minutes += step) {
    const double y = plot.Base - plot.HeightOf(minutes);
    surface.DrawLine({AxisX - TickLength, y}, {plot.Right, y}, Colors::Gray);
    const std::string label = std::to_string(CountsMinutes() ? minutes : minutes / MinutesPerHour);
    const Size size = surface.MeasureText(label, LabelFontSize);
    surface.DrawText(label, LabelFontSize, Colors::Gray,
                     {AxisX - size.Width - LabelGap, y - size.Height / 2});
  }
  const double top = plot.Base - plot.Height;
  surface.DrawLine({plot.Right, plot.Base}, {plot.Right, top}, Colors::LightGray);
  // Drawn after the grid, whose lines cross this axis with their ticks and would cut it.
  surface.DrawLine({AxisX, plot.Base}, {AxisX, top}, Colors::Black);
  surface.DrawLine({AxisX, plot.Base}, {plot.Right, plot.Base}, Colors::Black);
}

void UsageGraph::DrawBars(IGraphSurface& surface, const Plot& plot) const {
  for (const auto& [day, minutes] : _minutesByDay) {
    // Skipping empty days matters because the minimum height below would give them a bar. Days
    // outside the month have no column.
    if (minutes == 0 || day < 1 || day > _daysInMonth) continue;
    // One minute on a scale of 600 and a plot 480 high would be 0.8 high, so it is raised to 1.
    surface.FillRectangle(plot.Column(day, std::max(1.0, plot.HeightOf(minutes))), BarColor);
  }
}

int UsageGraph::CaptionFontSize(const IGraphSurface& page) {
  // The size grows with the page: a height of 760 gives 760 / 38 = 20.
  return ToInt(page.GetSize().Height / CaptionLinesPerPage);
}

void UsageGraph::DrawCaptions(IGraphSurface& page, const Captions& captions) {
  const Size paper = page.GetSize();
  int fontSize = CaptionFontSize(page);
  // Captures the font size by reference, so the heading is drawn in the size that the loop below
  // arrives at.
  const auto drawCentered = [&](const std::string& text, double y) {
    const double x = RectUtils::Centered(page.MeasureText(text, fontSize).Width, paper.Width);
    page.DrawText(text, fontSize, Colors::Black, {x, y});
  };

  const Size total = page.MeasureText(captions.Total, fontSize);
  const double footerY = paper.Height - Margin + 1.5 * total.Height;
  // Ends at the axis if it fits and otherwise starts at the left gap: a width of 50 begins at 20,
  // a width of 100 at 5.
  page.DrawText(captions.Total, fontSize, Colors::Black,
                {std::max(LabelGap, AxisX - total.Width), footerY});
  drawCentered(SystemLanguage::Teacher::Days()->Text(), footerY);

  // Comes last because fitting it to the paper lowers the font size, which the footer must not
  // share.
  const std::string& heading = captions.Heading;
  while (fontSize > 1 && page.MeasureText(heading, fontSize).Width > paper.Width) --fontSize;
  drawCentered(heading, HeadingY);
}

}  // namespace Quendry
