#pragma once

#include "data/custom/result_table.h"

namespace Quendry {

/// A stored table, with its widths and colours worked out for drawing.
class TableLayout {
 public:
  /// Between the cells and around them.
  static constexpr double Gap = 2;

  struct Cell {
    Ref<ResultItem> Item;
    double Width = 0;
    bool Center = false;
    bool Fit = false;
  };

  struct Row {
    Ref<ResultGroup> Group;
    std::vector<Cell> Cells;
    Color Foreground;
    Color Background;
  };

  /// A data row that is no group is logged and left out.
  TableLayout(const ResultGroup& table, double width);

  ResultTableFontSize FontSize() const { return _fontSize; }
  /// None when the table does not begin with a group; it then has no rows either.
  const std::optional<Row>& HeaderRow() const { return _header; }
  const std::vector<Row>& Rows() const { return _rows; }

 private:
  Row LayOut(const Ref<ResultGroup>& row, Color foreground, Color background) const;

  ResultTableFontSize _fontSize = ResultTableFontSize::Large;
  std::vector<ResultTableColumnInfo> _columns;
  double _usableWidth = 0;
  std::optional<Row> _header;
  std::vector<Row> _rows;
};

}  // namespace Quendry
