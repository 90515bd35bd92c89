/*
 * Writes a paragraph as one text object in which each line is placed relative to the one before.
 * The lines carry their own margins, and the paragraph adds the font, colour and starting point.
 */
#include "pdf/elements/paragraph_element.h"

namespace Quillet {
namespace {

/// Zero gives "-0", which PDF accepts.
std::string Negated(int number) {
  // A minus sign put before -5 would give "--5"; the wider type lets even the lowest int be
  // negated.
  return number < 0 ? std::to_string(-int64_t{number}) : "-" + std::to_string(number);
}

}  // namespace

ParagraphLine::ParagraphLine(std::string text, int lineTopMargin, int lineLeftMargin,
                             Ref<PdfAbstractFont> font)
    : _text(std::move(text)),
      _topMargin(lineTopMargin),
      _leftMargin(lineLeftMargin),
      _font(std::move(font)) {
  _font->AddCharacters(_text);
}

std::string ParagraphLine::GetText() const {
  // With a top margin of 14 and a left one of 10 this moves by 10 -14 and then by -10 0, so the
  // left edge is restored while the baseline stays lowered for the next line.
  return Lines()
      .Add("{} {} Td", _leftMargin, Negated(_topMargin))
      .Add("({}) Tj", _font->ShownText(_text))
      .Add("{} 0 Td", Negated(_leftMargin))
      .Take();
}

ParagraphElement::ParagraphElement(ParagraphLineList content, int paragraphWidth, int lineHeight,
                                   int fontSize, Ref<PdfAbstractFont> font, int x, int y,
                                   PdfColor color)
    : TypesetElement(fontSize, std::move(font), x, y, std::move(color)),
      Content(std::move(content)) {
  Width = paragraphWidth;
  // The line height counts only here; the margins place the lines.
  Height = static_cast<int>(Content.size()) * lineHeight;
}

std::string ParagraphElement::GetText() const {
  Lines content = BeginText();
  content.Add("{} {} Td", CoordX, CoordY).Add("14 TL");
  for (const ParagraphLine& line : Content) content.Append(line.GetText());
  return HexStreamObject(ObjectId, content.Add("ET").Add("Q").Take());
}

}  // namespace Quillet
