/*
 * Writes a single line of text and supplies the beginning that paragraphs share with it. The font
 * learns the characters when the element is constructed, and GetText later asks it for the form in
 * which they are shown.
 */
#include "pdf/elements/text_element.h"

namespace Quillet {

TypesetElement::TypesetElement(int fontSize, Ref<PdfAbstractFont> font, int x, int y,
                               PdfColor color)
    : PdfElement(x, y), _fontSize(fontSize), _font(std::move(font)) {
  StrokeColor = std::move(color);
}

// Leaves `q` and `BT` open, so the caller must add `ET` and then `Q`.
Lines TypesetElement::BeginText() const {
  Lines content;
  content.Add("q").Add("BT").Add("/F{} {} Tf", _font->FontNumber(), _fontSize);
  if (!GState.empty()) content.Add("{}", GState);
  // PDF normally fills its glyphs, so the stroke colour is written as a fill colour.
  if (StrokeColor.IsColor()) content.Add("{}", StrokeColor.GetText(false));
  return content;
}

TextElement::TextElement(std::string content, int fontSize, Ref<PdfAbstractFont> font, int x, int y,
                         PdfColor color, int rotation)
    : TypesetElement(fontSize, font, x, y, std::move(color)),
      _content(std::move(content)),
      _rotation(rotation) {
  Height = fontSize * font->FontDefinition().FontHeight;
  Width = font->GetWordWidth(_content, fontSize);
  font->AddCharacters(_content);
}

std::string TextElement::GetText() const {
  Lines content = BeginText();
  if (_rotation != 0) {
    // `Tm` replaces the whole text matrix and so has to carry the position too.
    content.Add("{} {} {} Tm", RotationMatrix(_rotation), CoordX, CoordY);
  } else {
    content.Add("{} {} Td", CoordX, CoordY);
  }
  content.Add("({}) Tj", FontType()->ShownText(_content)).Add("ET").Append("Q");
  return HexStreamObject(ObjectId, content.Take());
}

}  // namespace Quillet
