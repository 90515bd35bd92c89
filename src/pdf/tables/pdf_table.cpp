#include "pdf/tables/pdf_table.h"

#include "pdf/exceptions.h"
#include "pdf/pdf_document.h"

namespace Quillet {

void PdfTable::Init(PdfDocument& containerDocument, int border, PdfColor borderColor,
                    int cellPadding, Style headerStyle, Style rowStyle, Style alternateRowStyle) {
  _document = &containerDocument;
  const auto orDefault = [this](const Style& style) {
    return style ? style
                 : Make<PdfTableStyle>(
                       PdfTableStyle{_document->GetFontReference(PredefinedFont::Helvetica)});
  };
  _look = Make<PdfTableLook>(PdfTableLook{border, std::move(borderColor), cellPadding,
                                          orDefault(rowStyle), orDefault(alternateRowStyle)});
  _look->Table = this;
  SetTableHeader(Make<PdfTableHeader>(_look, orDefault(headerStyle)));
}

void PdfTable::SetTableHeader(Ref<PdfTableHeader> header) {
  if (_header) _header->ColumnAdded.Remove(this);
  _header = std::move(header);
  _header->ColumnAdded.Add(this, &PdfTable::OnColumnAdded);
}

void PdfTable::OnColumnAdded(const PdfTableColumn& column) {
  for (const Ref<PdfTableRow>& row : _rows) row->AddColumnLike(column);
}

const Ref<PdfTableRow>& PdfTable::Item(int index) const {
  if (index < 0 || index >= RowsCount()) throw PdfBadRowIndexException();
  return _rows[index];
}

Ref<PdfTable> PdfTable::CropTable(int tabHeight) {
  const int available = tabHeight - HeaderHeight();
  auto cut = _rows.begin();
  for (int used = 0; used <= available && cut != _rows.end(); ++cut) {
    if ((*cut)->RowHeight() > available) throw PdfBadRowHeightException();
    used += (*cut)->RowHeight();
    if (used > available) break;
  }
  if (cut == _rows.end()) return nullptr;

  const auto rest = Make<PdfTable>(*_document);
  rest->Look() = *_look;
  rest->Look().Table = rest;
  rest->SetTableHeader(_header->Clone().As<PdfTableHeader>());
  rest->_rows.assign(cut, _rows.end());
  _rows.erase(cut, _rows.end());
  return rest;
}

ElementList PdfTable::GetBasicElements() const {
  ElementList elements;
  int y = CoordY;
  const auto place = [&](const PdfTableRow& row) {
    const ElementList parts = row.GetBasicElements(CoordX, y);
    elements.insert(elements.end(), parts.begin(), parts.end());
    y -= row.RowHeight();
  };
  if (_header->Visible) place(*_header);
  for (const Ref<PdfTableRow>& row : _rows) place(*row);
  return elements;
}

}  // namespace Quillet
