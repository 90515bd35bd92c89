/*
 * Writes a note as a PDF text annotation, which is a dictionary without a content stream. The open
 * state, colour and icon name are written only when set.
 */
#include "pdf/elements/annotation_element.h"

#include <array>

#include "pdf/text_adapter.h"

namespace Quillet {

AnnotationElement::AnnotationElement(std::string content, int x, int y, PdfColor color,
                                     PredefinedAnnotationStyle style, bool open)
    : PdfElement(x, y), Content(std::move(content)), Style(style), _open(open) {
  StrokeColor = std::move(color);
}

std::string AnnotationElement::GetText() const {
  // In the order of PredefinedAnnotationStyle without its None, so Key, whose value is 2, finds
  // entry 1.
  constexpr std::array kIconNames = {"Comment",      "Key",       "Note",  "Help",
                                     "NewParagraph", "Paragraph", "Insert"};
  Lines object = Lines::Dictionary(ObjectId);
  // Both corners are the element's own point, so the rectangle has no size.
  object.Add("/Type /Annot").Add("/Subtype /Text").Add("/Rect [{0} {1} {0} {1}]", CoordX, CoordY);
  object.Add("/Contents ({})", TextAdapter::CheckText(Content));
  if (_open) object.Add("/Open true");
  if (StrokeColor.IsColor()) object.Add("/C [{}]", StrokeColor.Components());
  if (Style != PredefinedAnnotationStyle::None) {
    object.Add("/Name /{}", kIconNames.at(static_cast<size_t>(Style) - 1));
  }
  return object.EndObject();
}

}  // namespace Quillet
