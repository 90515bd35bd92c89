/*
 * Measures and draws tables row by row. A row's height is that of its tallest cell, found with the
 * same CellFormat that then draws it, so that text breaks alike both times. Each cell draws from
 * its own copy of the corner, and only the row's height moves `at` on.
 */
#include <algorithm>

#include "reports/results/report/printed_graph.h"
#include "reports/results/report/report_body.h"

namespace Quendry {
namespace {

/// How far above its cells a row's background starts.
constexpr double BackgroundLift = 2;

}  // namespace

// Only the font is taken over from the surrounding text.
ReportBody::DrawFormat ReportBody::CellFormat(const TableLayout& table, const TableLayout::Row& row,
                                              const TableLayout::Cell& cell, DrawFormat format) {
  format.FontSize = GetFontSize(table.FontSize());
  format.Foreground = row.Foreground;
  format.Fit = cell.Fit;
  format.Center = cell.Center;
  format.InCell = true;
  return format;
}

double ReportBody::GetRowHeight(const TableLayout& table, const TableLayout::Row& row,
                                const DrawFormat& format) {
  // One line of the surrounding text is the least height, even for a row without cells.
  double height = Use(format);
  for (const TableLayout::Cell& cell : row.Cells) {
    const DrawFormat cellFormat = CellFormat(table, row, cell, format);
    height = std::max(height, GetVisualHeight(cell.Item, cell.Width, cellFormat));
  }
  return height;
}

void ReportBody::DrawTable(const ResultGroup& group, Point& at, double maxWidth,
                           const DrawFormat& format) {
  const TableLayout table(group, maxWidth);
  if (!table.HeaderRow()) return;

  const auto drawCells = [&](const TableLayout::Row& row, double rowHeight) {
    double x = at.X;
    for (const TableLayout::Cell& cell : row.Cells) {
      Point corner(x, at.Y);
      DrawVisual(cell.Item, corner, rowHeight, cell.Width, CellFormat(table, row, cell, format));
      x += cell.Width;
    }
  };

  const TableLayout::Row& header = *table.HeaderRow();
  const double headerHeight = GetRowHeight(table, header, format);
  const Size band(maxWidth, headerHeight + ExtraForHeader);
  FillOnly(_pages.Page(), Rect(at, band), header.Background);
  at.Y += ExtraForHeader;
  // A row height of 0 sets the header's texts from the top instead of centring them in the row.
  drawCells(header, 0);
  at.Y += headerHeight;

  for (const TableLayout::Row& row : table.Rows()) {
    const double height = GetRowHeight(table, row, format);
    if (!format.InCell) _pages.CheckForPageAdvance(*row.Group, at.Y, height * row.Cells.size());
    // Drawn before the cells, which it would otherwise cover. Being lifted, it ends 2 above the
    // next row, just where that row's background begins.
    FillBackground({at.X, at.Y - BackgroundLift, maxWidth, height}, row.Background);
    drawCells(row, height);
    at.Y += height;
  }
}

}  // namespace Quendry
