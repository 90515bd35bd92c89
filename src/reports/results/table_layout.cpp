/*
 * Works out a stored table's rows, cell widths and colours. The first item is the header and
 * defines the columns, so it is parsed before any row is laid out; later groups become data rows.
 */
#include "reports/results/table_layout.h"

#include <span>

#include "frame/logs/error.h"

namespace Quendry {

TableLayout::TableLayout(const ResultGroup& table, double width) {
  const std::span items(table.Items());
  const auto header = items.empty() ? nullptr : items.front().As<ResultGroup>();
  if (!header) return;

  ResultTableColorInfo colors;
  ResultTable::ParseAttributes(table, colors, _fontSize);
  _columns = ResultTable::ParseColumns(*header);
  // Three columns have four gaps, so a width of 466 leaves 458 to share out.
  _usableWidth = width - Gap * (_columns.size() + 1);
  _header = LayOut(header, colors.HeaderText, colors.HeaderBackground);
  for (Cell& head : _header->Cells) head.Center = true;

  for (const Ref<ResultItem>& item : items.subspan(1)) {
    const auto row = item.As<ResultGroup>();
    if (!row) {
      Error::WriteLine("VisualFactor table error!!");
    } else if (_rows.size() % 2 == 0) {
      _rows.push_back(LayOut(row, colors.CellText, colors.CellBackground));
    } else {
      _rows.push_back(LayOut(row, colors.CellAltText.value_or(colors.CellText),
                             colors.CellAltBackground.value_or(colors.CellBackground)));
    }
  }
}

TableLayout::Row TableLayout::LayOut(const Ref<ResultGroup>& row, Color foreground,
                                     Color background) const {
  const ResultTableColumnInfo surplus("", 1, /*center=*/false, /*shrinkToFit=*/false);
  std::vector<Cell> cells;
  for (const Ref<ResultItem>& item : row->Items()) {
    // The number of cells so far is the index of the next column. Cells beyond the last column use
    // the surplus entry.
    const auto& column = cells.size() < _columns.size() ? _columns[cells.size()] : surplus;
    const double width = _usableWidth * column.PercentWidth / 100;
    cells.push_back({item, width, column.Center, column.ShrinkToFit});
  }
  return {row, std::move(cells), foreground, background};
}

}  // namespace Quendry
