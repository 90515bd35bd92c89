#pragma once

#include "base/event.h"
#include "pdf/tables/pdf_table_style.h"
#include "pdf/text_adapter.h"

namespace Quillet {

/// One cell, which stacks its content from the top down. What is wider than the cell is shortened
/// or scaled down. A colour that is not given is the style's.
class PdfTableColumn : public Object {
 public:
  using Font = Ref<PdfAbstractFont>;
  using OptionalColor = std::optional<PdfColor>;

  /// `columnWidth` is the width inside the padding.
  void Init(Ref<PdfTableLook> look, int columnWidth, PredefinedAlignment align,
            PredefinedVerticalAlignment verticalAlign, Ref<PdfTableStyle> style);

  int ColumnWidth() const { return _width; }
  /// Placed as distances from the inner top left corner.
  const ElementList& Content() const { return _content; }

  /// The height of the content, or the one that was asked for when that is greater.
  int ColumnHeight() const { return std::max(_minimumHeight, _currentY); }
  /// Asks for a height, padding included. A cell never shrinks.
  void SetColumnHeight(int height);

  void AddText(std::string text);
  void AddText(std::string text, const Font& font, int fontSize, const OptionalColor& color = {});

  /// Both give the text that did not fit into `parHeight`, where 0 is no limit.
  std::string AddParagraph(std::string text, int lineHeight, PredefinedAlignment parAlign,
                           int parHeight = 0);
  std::string AddParagraph(std::string text, const Font& font, int fontSize, int lineHeight,
                           int parWidth, int parHeight, const OptionalColor& color,
                           PredefinedAlignment parAlign);

  void AddImage(const Ref<PdfImageReference>& image);
  void AddImage(const Ref<PdfImageReference>& image, int height, int width);
  void InsertBreak(int brHeight) { _currentY += brHeight; }

  /// Copies of the content, placed on the page for a cell of `rowHeight` whose inner top left
  /// corner is (startX, startY).
  ElementList GetBasicElements(int startX, int startY, int rowHeight) const;

  /// The copy's event has no listeners.
  Ref<PdfTableColumn> Clone() const;

  PredefinedAlignment ColumnAlign = PredefinedAlignment::Left;
  PredefinedVerticalAlignment ColumnVerticalAlign = PredefinedVerticalAlignment::Middle;
  Ref<PdfTableStyle> ColumnStyle;
  /// Set by the row that takes the cell.
  Weak<PdfTableRow> ContainerRow;
  /// Raised when the cell may have grown.
  Event<const PdfTableColumn&> ColumnChanged;

 private:
  void Stack(const Ref<PdfElement>& element);

  Ref<PdfTableLook> _look;
  int _width = 0;
  int _minimumHeight = 0;
  int _currentY = 0;
  ElementList _content;
};

using IRelativeContainer = PdfTableColumn;

}  // namespace Quillet
