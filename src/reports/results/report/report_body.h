#pragma once

#include "reports/results/report/report_pages.h"
#include "reports/results/table_layout.h"

namespace Quendry {

/// Draws the items of a record down the pages of a report. Each drawing call takes the top-left
/// corner `at` and moves it down past what it drew, onto further pages as needed.
class ReportBody {
 public:
  /// The extra height of a table's header band.
  static constexpr double ExtraForHeader = 4;

  static int GetFontSize(ResultTableFontSize size);

  explicit ReportBody(ReportPages& pages) : _pages(pages) {}

  void Draw(const ResultGroup& record);

 private:
  struct DrawFormat {
    Ref<PrintFontResource> Font;
    int FontSize = 0;
    Color Foreground;
    /// Shrink the text to one line instead of wrapping it.
    bool Fit = false;
    bool Center = false;
    /// Part of a table's row, which stays on one page.
    bool InCell = false;
  };

  /// An item's text as it is set.
  struct StyledText {
    std::string Text;
    DrawFormat Format;
    double Indent = 0;
  };

  static DrawFormat CellFormat(const TableLayout& table, const TableLayout::Row& row,
                               const TableLayout::Cell& cell, DrawFormat format);

  /// A positive `rowHeight` is that of the table row in which the item is centred.
  void DrawVisual(const Ref<ResultItem>& item, Point& at, double rowHeight, double maxWidth,
                  const DrawFormat& format);
  void DrawGroupVisual(const ResultGroup& group, Point& at, double maxWidth,
                       const DrawFormat& format);
  void DrawResponseVisual(const Ref<ResultResponse>& response, Point& at, double lineHeight,
                          double maxWidth, const DrawFormat& format);
  void DrawItemVisual(const Ref<ResultItem>& item, Point& at, double lineHeight, double maxWidth,
                      const DrawFormat& format);
  StyledText Style(const Ref<ResultItem>& item, const DrawFormat& format);

  void DrawText(const std::string& text, Point& at, double lineHeight, double maxWidth,
                const DrawFormat& format);
  void DrawFittedText(const std::string& text, Point& at, double lineHeight, double maxWidth,
                      const DrawFormat& format);
  void DrawLine(const std::string& line, Point at, double lineHeight, double maxWidth, bool center);

  void DrawTable(const ResultGroup& group, Point& at, double maxWidth, const DrawFormat& format);
  void DrawGraph(const ResultGroup& group, Point& at, double width, const DrawFormat& format);
  void FillBackground(const Rect& area, Color color);

  double GetVisualHeight(const Ref<ResultItem>& item, double maxWidth, const DrawFormat& format);
  double GetGroupHeight(const ResultGroup& group, double maxWidth, const DrawFormat& format);
  double GetRowHeight(const TableLayout& table, const TableLayout::Row& row,
                      const DrawFormat& format);

  /// Sets the format's font and colour on the page, and gives the distance between its lines.
  double Use(const DrawFormat& format);

  ReportPages& _pages;
};

}  // namespace Quendry
