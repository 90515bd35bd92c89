/*
 * Stores a table as a group of rows and reads its look and its columns back. Settings of the whole
 * table are attributes of the group, while those of a column are attributes of its header cell.
 * The constructor therefore settles the widths, writes the look and adds the header row before a
 * caller can add data rows through `AddRow`. Reading goes the same two ways: `ParseAttributes`
 * takes the table's group and `ParseColumns` its header row.
 */
#include "data/custom/result_table.h"

#include <algorithm>

#include "base/numbers.h"
#include "frame/logs/error.h"

namespace Quendry {
namespace {

// These short names are stored in the records; renaming one would make existing tables lose that
// setting and show the default.
constexpr const char* kFont = "font";
constexpr const char* kHeaderText = "ht";
constexpr const char* kHeaderBackground = "hb";
constexpr const char* kCellText = "ct";
constexpr const char* kCellBackground = "cb";
constexpr const char* kAltText = "at";
constexpr const char* kAltBackground = "ab";
constexpr const char* kWidth = "width";
constexpr const char* kCenter = "center";
constexpr const char* kFit = "fit";

bool IsAutomatic(const ResultTableColumnInfo& column) {
  return column.PercentWidth < 1;
}

}  // namespace

// The search runs on the parameter and the repair on the member, so each log line shows the label
// as it was given. "a[b]" is logged twice, once for each bracket, and becomes "a b ". Labels read
// by `ParseColumns` pass through here as well.
ResultTableColumnInfo::ResultTableColumnInfo(const std::string& label, int percentWidth,
                                             bool center, bool shrinkToFit)
    : Label(label), PercentWidth(percentWidth), Center(center), ShrinkToFit(shrinkToFit) {
  for (const char invalid : {'[', ']', ':'}) {
    if (label.find(invalid) == std::string::npos) continue;
    Error::WriteLine("ResultTableColumnInfo invalid label char {} {}", label, invalid);
    std::ranges::replace(Label, invalid, ' ');
  }
}

// Whole percents rarely divide evenly, so the last automatic column takes what is left. With
// widths 30, 0, 0, 0 the rest is 70 and the share 23, which gives 23, 23 and 24, and the sum is
// 100.
void ResultTableColumnInfo::CalcAutoWidths(std::vector<ResultTableColumnInfo>& columns) {
  int automatic = static_cast<int>(std::ranges::count_if(columns, IsAutomatic));
  // Also keeps the division below from a divisor of 0.
  if (automatic == 0) return;
  int rest = 100;
  // A negative width only means automatic, so it counts as 0 and does not enlarge the rest.
  for (const ResultTableColumnInfo& column : columns) rest -= std::max(column.PercentWidth, 0);
  const int share = rest / automatic;
  for (ResultTableColumnInfo& column : columns) {
    if (!IsAutomatic(column)) continue;
    column.PercentWidth = --automatic > 0 ? share : rest;
    rest -= share;
  }
}

bool ResultTable::IsTable(const ResultItem& item) {
  return item.GetAttributeValue(CustomTypeAttribute) == Type;
}

void ResultTable::ParseAttributes(const ResultGroup& group, ResultTableColorInfo& colors,
                                  ResultTableFontSize& fontSize) {
  // Reset before the check, so that a group that is no table leaves the defaults and not the
  // caller's old values.
  colors = {};
  fontSize = ResultTableFontSize::Medium;
  if (!IsTable(group)) return;
  const auto read = [&group](const char* attribute, std::optional<Color> fallback) {
    return ColorFromString(group.GetAttributeValue(attribute), fallback);
  };
  fontSize = StringToSize(group.GetAttributeValue(kFont).value_or(""));
  // The values stand in the order of the struct's fields, and a swap of two alike would still
  // compile. The right side is read in full before the assignment, so the fallbacks are the
  // defaults set above. Only the alternate colours may be none; the others have a fallback and can
  // be dereferenced.
  colors = {*read(kHeaderBackground, colors.HeaderBackground),
            *read(kHeaderText, colors.HeaderText),
            *read(kCellBackground, colors.CellBackground),
            *read(kCellText, colors.CellText),
            read(kAltBackground, std::nullopt),
            read(kAltText, std::nullopt)};
}

std::vector<ResultTableColumnInfo> ResultTable::ParseColumns(const ResultGroup& headerRow) {
  std::vector<ResultTableColumnInfo> columns;
  for (const Ref<ResultItem>& cell : headerRow.Items()) {
    const auto text = [&cell](const char* name) {
      return cell->GetAttributeValue(name).value_or("");
    };
    // A missing or unreadable width becomes 1, the smallest that does not count as automatic.
    columns.emplace_back(cell->Text(), ParseInt(text(kWidth)).value_or(1),
                         ParseBool(text(kCenter)).value_or(false),
                         ParseBool(text(kFit)).value_or(false));
  }
  return columns;
}

std::string ResultTable::SizeToString(ResultTableFontSize size) {
  if (size == ResultTableFontSize::Large) return "large";
  return size == ResultTableFontSize::Small ? "small" : "medium";
}

// Reads back what `SizeToString` writes; an unknown text counts as medium.
ResultTableFontSize ResultTable::StringToSize(const std::string& text) {
  if (text == "large") return ResultTableFontSize::Large;
  return text == "small" ? ResultTableFontSize::Small : ResultTableFontSize::Medium;
}

ResultTable::ResultTable(ResultGroup& owner, std::vector<ResultTableColumnInfo> columnInfo,
                         std::optional<ResultTableColorInfo> colors, ResultTableFontSize fontSize)
    : CustomResult(owner, Type),
      _columnInfo(std::move(columnInfo)),
      _colorInfo(colors),
      _fontSize(fontSize) {
  // Has to come before `AddHeaderRow`, which stores the final widths in the header cells.
  ResultTableColumnInfo::CalcAutoWidths(_columnInfo);
  Group()->SetAttributeValue(kFont, SizeToString(fontSize));
  // Without colours nothing is stored, and `ParseAttributes` gives its defaults.
  if (colors) {
    SetColorAttribute(kHeaderText, colors->HeaderText);
    SetColorAttribute(kHeaderBackground, colors->HeaderBackground);
    SetColorAttribute(kCellText, colors->CellText);
    SetColorAttribute(kCellBackground, colors->CellBackground);
    SetColorAttribute(kAltText, colors->CellAltText);
    SetColorAttribute(kAltBackground, colors->CellAltBackground);
  }
  AddHeaderRow();
}

// The row joins the table while still empty. The returned writer refers to the same group, so
// cells added later land in the stored row.
ResultTableRow ResultTable::AddRow() {
  const auto row = Make<ResultGroup>();
  Group()->Add(row);
  return ResultTableRow(*this, row);
}

void ResultTable::AddHeaderRow() {
  ResultTableRow row = AddRow();
  for (const ResultTableColumnInfo& column : _columnInfo) {
    const Ref<ResultItem> cell = row.AddColumnAsText(column.Label);
    cell->SetAttributeValue(kWidth, std::to_string(column.PercentWidth));
    // Written only when set, since `ParseColumns` takes a missing flag as false.
    if (column.Center) cell->SetAttributeValue(kCenter, "True");
    if (column.ShrinkToFit) cell->SetAttributeValue(kFit, "True");
  }
}

}  // namespace Quendry
