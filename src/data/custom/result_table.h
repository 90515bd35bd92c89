#pragma once

#include <vector>

#include "data/custom/custom_result.h"

namespace Quendry {

enum class ResultTableFontSize { Large, Medium, Small };

struct ResultTableColumnInfo {
  /// A width below 1 is automatic. "[", "]" and ":" in the label are logged and become blanks.
  ResultTableColumnInfo(const std::string& label, int percentWidth, bool center, bool shrinkToFit);

  /// Shares what the fixed widths leave of 100 among the automatic columns.
  static void CalcAutoWidths(std::vector<ResultTableColumnInfo>& columns);

  std::string Label;
  int PercentWidth;
  bool Center;
  bool ShrinkToFit;
};

struct ResultTableColorInfo {
  Color HeaderBackground{128, 128, 128};
  Color HeaderText{255, 255, 255};
  Color CellBackground{255, 255, 255};
  Color CellText{0, 0, 0};
  /// For every second data row; none means the cell colour.
  std::optional<Color> CellAltBackground;
  std::optional<Color> CellAltText;
};

class ResultTable;

/// Adds cells to one row of a table, from left to right.
class ResultTableRow {
 public:
  ResultTableRow(ResultTable& table, Ref<ResultGroup> group)
      : _table(&table), _group(std::move(group)) {}

  /// Valid for as long as the writer that made this row lives.
  ResultTable& Table() const { return *_table; }
  const Ref<ResultGroup>& Group() const { return _group; }

  Ref<ResultItem> AddColumnAsText(std::string text) { return _group->AddItem(std::move(text)); }
  Ref<ResultResponse> AddColumnAsResponse(std::string text, bool correct) {
    return _group->AddResponse(std::move(text), correct);
  }
  Ref<ResultResponse> AddColumnAsResponse(std::string text, int partial, int total) {
    return _group->AddResponse(std::move(text), partial, total);
  }
  void AddColumn(const Ref<ResultItem>& item) { _group->Add(item); }

 private:
  ResultTable* _table;
  Ref<ResultGroup> _group;
};

/// A table: a group whose members are the header row and then the data rows, each a group of cells.
class ResultTable : public CustomResult {
 public:
  static constexpr const char* Type = "Table";

  static bool IsTable(const ResultItem& item);

  /// The look of a stored table; the defaults for what it does not say, and for any other group.
  static void ParseAttributes(const ResultGroup& group, ResultTableColorInfo& colors,
                              ResultTableFontSize& fontSize);
  /// The columns that a stored header row describes.
  static std::vector<ResultTableColumnInfo> ParseColumns(const ResultGroup& headerRow);

  static std::string SizeToString(ResultTableFontSize size);
  static ResultTableFontSize StringToSize(const std::string& text);

  /// Adds the table, with its header row, to `owner`.
  ResultTable(ResultGroup& owner, std::vector<ResultTableColumnInfo> columnInfo,
              std::optional<ResultTableColorInfo> colors, ResultTableFontSize fontSize);

  const std::vector<ResultTableColumnInfo>& ColumnInfo() const { return _columnInfo; }
  const std::optional<ResultTableColorInfo>& ColorInfo() const { return _colorInfo; }
  ResultTableFontSize FontSize() const { return _fontSize; }

  ResultTableRow AddRow();

 private:
  void AddHeaderRow();

  std::vector<ResultTableColumnInfo> _columnInfo;
  std::optional<ResultTableColorInfo> _colorInfo;
  ResultTableFontSize _fontSize;
};

}  // namespace Quendry
