#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/namespaces.h"
#include "base/object.h"
#include "ui/values/color.h"
#include "ui/values/geometry.h"

namespace Quendry {

class TextResource;

/// What a usage graph is drawn on: the screen or a printed page.
class IGraphSurface {
 public:
  virtual ~IGraphSurface() = default;

  virtual Size GetSize() const = 0;
  virtual Size MeasureText(const std::string& text, int fontSize) = 0;
  virtual void DrawText(const std::string& text, int fontSize, Color color, Point topLeft) = 0;
  /// One unit thick.
  virtual void DrawLine(Point from, Point to, Color color) = 0;
  /// The colour may be translucent.
  virtual void FillRectangle(const Rect& rect, Color color) = 0;
};

/// A bar graph of the minutes of use on each day of a month.
class UsageGraph {
 public:
  explicit UsageGraph(int daysInMonth) : _daysInMonth(daysInMonth) {}

  /// Times are minutes after midnight. An interval that stops before it starts counts as none.
  void Add(int day, int start, int stop);

  int64_t TotalMinutes() const;
  /// The top of the scale: the next full hour above the longest day.
  int ScaleHours() const;
  /// "Minutes" or "Hours", as the grid is labelled.
  const Ref<TextResource>& AxisCaption() const;

  /// Grid, axes and bars, with margins all round.
  void Draw(IGraphSurface& surface) const;

  /// What a printed page says in those margins, besides the `AxisCaption`.
  struct Captions {
    std::string Heading;
    std::string Total;
  };
  static void DrawCaptions(IGraphSurface& page, const Captions& captions);
  static int CaptionFontSize(const IGraphSurface& page);

 private:
  struct Plot;

  bool CountsMinutes() const;
  void DrawDays(IGraphSurface& surface, const Plot& plot) const;
  void DrawGrid(IGraphSurface& surface, const Plot& plot) const;
  void DrawBars(IGraphSurface& surface, const Plot& plot) const;

  int _daysInMonth;
  std::map<int, int> _minutesByDay;
};

}  // namespace Quendry
