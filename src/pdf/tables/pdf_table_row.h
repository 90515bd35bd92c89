#pragma once

#include "pdf/tables/pdf_table_column.h"

namespace Quillet {

/// A row of cells, which grows with its highest cell and never shrinks.
class PdfTableRow : public Object {
 public:
  /// Takes a turn of the table's alternating styles.
  void Init(Ref<PdfTableLook> look);

  /// The table that the row was made for, while it exists.
  Ref<PdfTable> ContainerTable() const { return _look->Table.Lock(); }

  const ColumnList& Columns() const { return _cols; }
  int ColumnsCount() const { return static_cast<int>(_cols.size()); }
  /// Throws `PdfBadColumnIndexException`.
  const Ref<PdfTableColumn>& Item(int index) const;

  void AddColumn(const Ref<PdfTableColumn>& column);
  /// Adds an empty cell in this row's style, as wide as `model` and aligned like it.
  void AddColumnLike(const PdfTableColumn& model);

  int RowHeight() const { return _rowHeight; }
  void SetRowHeight(int height) { _rowHeight = std::max(_rowHeight, height); }
  int RowWidth() const { return _cols.empty() ? Padding() : CalculateWidth(); }
  int CalculateWidth() const;
  int CalculateHeight() const;

  // Both setters reach every cell.
  const Ref<PdfTableStyle>& RowStyle() const { return _rowStyle; }
  void SetRowStyle(const Ref<PdfTableStyle>& style);
  PredefinedVerticalAlignment RowVerticalAlign() const { return _rowVerticalAlignment; }
  void SetRowVerticalAlign(PredefinedVerticalAlignment alignment);

  /// The row's frame, separators and cells, from its top left corner.
  ElementList GetBasicElements(int startX, int startY) const;

  virtual Ref<PdfTableRow> Clone() const;

 protected:
  const Ref<PdfTableLook>& Look() const { return _look; }
  /// Of both sides of a cell together.
  int Padding() const { return 2 * _look->CellPadding; }
  void CopyTo(PdfTableRow& copy) const;

 private:
  void OnColumnChanged(const PdfTableColumn& column);
  Ref<PdfElement> Frame(int x, int y, int width, const PdfTableStyle& style) const;

  Ref<PdfTableLook> _look;
  ColumnList _cols;
  int _rowHeight = 0;
  Ref<PdfTableStyle> _rowStyle;
  PredefinedVerticalAlignment _rowVerticalAlignment = PredefinedVerticalAlignment::Middle;
};

/// The row that defines a table's columns.
class PdfTableHeader : public PdfTableRow {
 public:
  void Init(Ref<PdfTableLook> look, const Ref<PdfTableStyle>& headerStyle);

  /// `columnWidth` includes the padding.
  void AddColumn(int columnWidth, PredefinedAlignment align = PredefinedAlignment::Left,
                 PredefinedVerticalAlignment verticalAlign = PredefinedVerticalAlignment::Middle);

  /// An empty row with these columns.
  Ref<PdfTableRow> CreateRow() const;

  Ref<PdfTableRow> Clone() const override;

  bool Visible = true;
  Event<const PdfTableColumn&> ColumnAdded;
};

}  // namespace Quillet
