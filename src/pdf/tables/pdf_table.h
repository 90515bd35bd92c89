#pragma once

#include "pdf/elements/pdf_element.h"
#include "pdf/tables/pdf_table_row.h"

namespace Quillet {

class PdfDocument;

/// A grid below its top left corner. Add the header's columns, then make rows with `CreateRow`,
/// fill and add them, and give the table to a page. The document must outlive it.
class PdfTable : public Object, public PdfPositionableObject, public ISeparable {
 public:
  using Style = Ref<PdfTableStyle>;

  /// A style that is not given is Helvetica 10, black on white.
  void Init(PdfDocument& containerDocument, int border = 1,
            PdfColor borderColor = PdfColor::Black(), int cellPadding = 5,
            Style headerStyle = nullptr, Style rowStyle = nullptr,
            Style alternateRowStyle = nullptr);

  PdfDocument& ContainerDocument() const { return *_document; }
  /// Borders, padding and the rows' styles.
  PdfTableLook& Look() const { return *_look; }
  /// Takes a turn of the alternating styles.
  Style GetCurrentStyle() { return _look->GetCurrentStyle(); }
  const Ref<PdfTableHeader>& TableHeader() const { return _header; }
  void SetTableHeader(Ref<PdfTableHeader> header);

  const RowList& Rows() const { return _rows; }
  int RowsCount() const { return static_cast<int>(_rows.size()); }
  /// Throws `PdfBadRowIndexException`.
  const Ref<PdfTableRow>& Item(int index) const;

  /// Does not add the row.
  Ref<PdfTableRow> CreateRow() const { return _header->CreateRow(); }
  void AddRow(Ref<PdfTableRow> row) { _rows.push_back(std::move(row)); }

  /// Moves the rows that do not fit into `tabHeight` to a new table with the same header, or gives
  /// none when all fit. Throws `PdfBadRowHeightException` on reaching a row that could never fit.
  Ref<PdfTable> CropTable(int tabHeight);

  ElementList GetBasicElements() const override;

 private:
  int HeaderHeight() const { return _header->Visible ? _header->RowHeight() : 0; }
  void OnColumnAdded(const PdfTableColumn& column);

  PdfDocument* _document = nullptr;
  Ref<PdfTableLook> _look;
  Ref<PdfTableHeader> _header;
  RowList _rows;
};

}  // namespace Quillet
