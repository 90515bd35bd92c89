#include "pdf/tables/pdf_table_row.h"

#include "pdf/elements/shape_elements.h"
#include "pdf/exceptions.h"

namespace Quillet {

void PdfTableRow::Init(Ref<PdfTableLook> look) {
  _look = std::move(look);
  _rowStyle = _look->GetCurrentStyle();
  _rowHeight = Padding();
}

const Ref<PdfTableColumn>& PdfTableRow::Item(int index) const {
  if (index < 0 || index >= ColumnsCount()) throw PdfBadColumnIndexException();
  return _cols[index];
}

void PdfTableRow::AddColumn(const Ref<PdfTableColumn>& column) {
  _cols.push_back(column);
  column->ContainerRow = this;
  column->ColumnChanged.Add(this, &PdfTableRow::OnColumnChanged);
}

void PdfTableRow::AddColumnLike(const PdfTableColumn& model) {
  AddColumn(Make<PdfTableColumn>(_look, model.ColumnWidth(), model.ColumnAlign,
                                 model.ColumnVerticalAlign, _rowStyle));
}

void PdfTableRow::OnColumnChanged(const PdfTableColumn& column) {
  SetRowHeight(column.ColumnHeight() + Padding());
}

int PdfTableRow::CalculateWidth() const {
  int width = 0;
  for (const Ref<PdfTableColumn>& cell : _cols) width += cell->ColumnWidth() + Padding();
  return width;
}

int PdfTableRow::CalculateHeight() const {
  int height = _rowHeight;
  for (const Ref<PdfTableColumn>& cell : _cols)
    height = std::max(height, cell->ColumnHeight() + Padding());
  return height;
}

void PdfTableRow::SetRowStyle(const Ref<PdfTableStyle>& style) {
  _rowStyle = style;
  for (const Ref<PdfTableColumn>& cell : _cols) cell->ColumnStyle = style;
}

void PdfTableRow::SetRowVerticalAlign(PredefinedVerticalAlignment alignment) {
  _rowVerticalAlignment = alignment;
  for (const Ref<PdfTableColumn>& cell : _cols) cell->ColumnVerticalAlign = alignment;
}

Ref<PdfElement> PdfTableRow::Frame(int x, int y, int width, const PdfTableStyle& style) const {
  return Make<RectangleElement>(x, y, x + width, y - _rowHeight, _look->BorderColor, style.BgColor,
                                _look->BorderSize);
}

ElementList PdfTableRow::GetBasicElements(int startX, int startY) const {
  ElementList elements = {Frame(startX, startY, RowWidth(), *_rowStyle)};
  int x = startX;
  for (const Ref<PdfTableColumn>& cell : _cols) {
    const int width = cell->ColumnWidth() + Padding();
    if (cell->ColumnStyle != _rowStyle)
      elements.push_back(Frame(x, startY, width, *cell->ColumnStyle));
    const ElementList content =
        cell->GetBasicElements(x + _look->CellPadding, startY - _look->CellPadding, _rowHeight);
    elements.insert(elements.end(), content.begin(), content.end());
    x += width;
    if (cell == _cols.back()) break;
    elements.push_back(Make<LineElement>(x, startY, x, startY - _rowHeight, _look->BorderSize,
                                         _look->BorderColor));
  }
  return elements;
}

Ref<PdfTableRow> PdfTableRow::Clone() const {
  auto copy = Make<PdfTableRow>(_look);
  CopyTo(*copy);
  return copy;
}

void PdfTableRow::CopyTo(PdfTableRow& copy) const {
  copy._rowStyle = Make<PdfTableStyle>(*_rowStyle);
  copy._rowVerticalAlignment = _rowVerticalAlignment;
  copy._rowHeight = _rowHeight;
  for (const Ref<PdfTableColumn>& cell : _cols) {
    copy.AddColumn(cell->Clone());
    if (cell->ColumnStyle == _rowStyle) copy._cols.back()->ColumnStyle = copy._rowStyle;
  }
}

void PdfTableHeader::Init(Ref<PdfTableLook> look, const Ref<PdfTableStyle>& headerStyle) {
  PdfTableRow::Init(std::move(look));
  SetRowStyle(headerStyle);
}

void PdfTableHeader::AddColumn(int columnWidth, PredefinedAlignment align,
                               PredefinedVerticalAlignment verticalAlign) {
  const auto cell =
      Make<PdfTableColumn>(Look(), columnWidth - Padding(), align, verticalAlign, RowStyle());
  PdfTableRow::AddColumn(cell);
  ColumnAdded(*cell);
}

Ref<PdfTableRow> PdfTableHeader::CreateRow() const {
  auto row = Make<PdfTableRow>(Look());
  for (const Ref<PdfTableColumn>& cell : Columns()) row->AddColumnLike(*cell);
  return row;
}

Ref<PdfTableRow> PdfTableHeader::Clone() const {
  const auto copy = Make<PdfTableHeader>(Look(), RowStyle());
  CopyTo(*copy);
  copy->Visible = Visible;
  return copy;
}

}  // namespace Quillet
