#include "pdf/tables/pdf_table_column.h"

#include "base/numbers.h"
#include "pdf/elements/image_element.h"
#include "pdf/elements/paragraph_element.h"

namespace Quillet {

void PdfTableColumn::Init(Ref<PdfTableLook> look, int columnWidth, PredefinedAlignment align,
                          PredefinedVerticalAlignment verticalAlign, Ref<PdfTableStyle> style) {
  _look = std::move(look);
  _width = columnWidth;
  ColumnAlign = align;
  ColumnVerticalAlign = verticalAlign;
  ColumnStyle = std::move(style);
}

void PdfTableColumn::SetColumnHeight(int height) {
  const int inner = height - 2 * _look->CellPadding;
  if (inner <= _minimumHeight) return;
  _minimumHeight = inner;
  ColumnChanged(*this);
}

void PdfTableColumn::AddText(std::string text) {
  AddText(std::move(text), ColumnStyle->FontReference, ColumnStyle->FontSize);
}

void PdfTableColumn::AddText(std::string text, const Font& font, int fontSize,
                             const OptionalColor& color) {
  if (font->GetWordWidth(text, fontSize) > _width) text = font->CropWord(text, _width, fontSize);
  const int baseline = _currentY + fontSize * font->FontDefinition().FontHeight;
  Stack(Make<TextElement>(std::move(text), fontSize, font, 0, baseline,
                          color.value_or(ColumnStyle->FontColor)));
}

std::string PdfTableColumn::AddParagraph(std::string text, int lineHeight,
                                         PredefinedAlignment parAlign, int parHeight) {
  return AddParagraph(std::move(text), ColumnStyle->FontReference, ColumnStyle->FontSize,
                      lineHeight, _width, parHeight, {}, parAlign);
}

std::string PdfTableColumn::AddParagraph(std::string text, const Font& font, int fontSize,
                                         int lineHeight, int parWidth, int parHeight,
                                         const OptionalColor& color, PredefinedAlignment parAlign) {
  const int width = std::min(_width, parWidth);
  ParagraphLineList lines = TextAdapter::FormatParagraph(
      text, fontSize, font, width, TextAdapter::MaxLines(parHeight, lineHeight), lineHeight,
      parAlign);
  Stack(Make<ParagraphElement>(std::move(lines), width, lineHeight, fontSize, font, 0, _currentY,
                               color.value_or(ColumnStyle->FontColor)));
  return text;
}

void PdfTableColumn::AddImage(const Ref<PdfImageReference>& image) {
  AddImage(image, image->Height(), image->Width());
}

void PdfTableColumn::AddImage(const Ref<PdfImageReference>& image, int height, int width) {
  if (width > _width) {
    height = RoundToInt(static_cast<double>(height) * _width / width);
    width = _width;
  }
  Stack(Make<ImageElement>(image, 0, _currentY + height, height, width, 0));
}

void PdfTableColumn::Stack(const Ref<PdfElement>& element) {
  _content.push_back(element);
  _currentY += element->Height;
  ColumnChanged(*this);
}

ElementList PdfTableColumn::GetBasicElements(int startX, int startY, int rowHeight) const {
  const int spare = rowHeight - _currentY - 2 * _look->CellPadding;
  int drop = 0;
  if (ColumnVerticalAlign == PredefinedVerticalAlignment::Middle) drop = RoundToInt(spare * 0.5);
  if (ColumnVerticalAlign == PredefinedVerticalAlignment::Bottom) drop = spare;

  ElementList placed;
  for (const Ref<PdfElement>& element : _content) {
    const Ref<PdfElement>& copy = placed.emplace_back(element->Clone());
    copy->CoordX += startX + AlignmentOffset(ColumnAlign, _width, element->Width);
    copy->CoordY = startY - element->CoordY - drop;
  }
  return placed;
}

Ref<PdfTableColumn> PdfTableColumn::Clone() const {
  auto copy = Make<PdfTableColumn>(_look, _width, ColumnAlign, ColumnVerticalAlign, ColumnStyle);
  copy->_minimumHeight = ColumnHeight();
  copy->_currentY = _currentY;
  for (const Ref<PdfElement>& element : _content) copy->_content.push_back(element->Clone());
  return copy;
}

}  // namespace Quillet
