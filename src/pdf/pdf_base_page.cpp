/*
 * Turns each drawing call into an element and appends it to the page's list, whose order is the
 * order of painting. Single elements pass through `AddElement` or `AddTypeset`, which set their
 * graphics state, while the parts of controls and tables go straight to `Place` and keep the state
 * they bring. Translucent colours also leave a resource entry in `_graphicsStates`. An element
 * refers to its entry by name, so both lists have to move together, as they do in `Underlay`.
 */
#include "pdf/pdf_base_page.h"

#include "base/strings.h"
#include "pdf/elements/paragraph_element.h"
#include "pdf/pdf_control.h"
#include "pdf/tables/pdf_table.h"

namespace Quillet {
namespace {

// `NoColor` has an empty alpha, which `IsOpaque` takes for not opaque. Without the `IsColor` test
// it would get an entry with no number after `/CA`.
bool IsTranslucent(const PdfColor& color) {
  return color.IsColor() && !color.IsOpaque();
}

/// Counted for the whole program, so that states keep their names on any page.
int NextStateNumber() {
  // `Underlay` merges the entries of two pages, whose names could clash if each page had its own
  // count. The numbers run 2, 4, 6.
  static int gsCount = 0;
  return gsCount += 2;
}

}  // namespace

void PdfBasePage::AddImage(const Ref<PdfImageReference>& image, int x, int y, int rotateDegrees) {
  AddElement(Make<ImageElement>(image, x, y, rotateDegrees));
}

void PdfBasePage::AddImage(Ref<PdfImageReference> image, int x, int y, int height, int width,
                           int rotateDegrees) {
  AddElement(Make<ImageElement>(std::move(image), x, y, height, width, rotateDegrees));
}

void PdfBasePage::AddText(std::string text, int x, int y, Font font, int fontSize,
                          const PdfColor& color, int rotation) {
  AddTypeset(Make<TextElement>(std::move(text), fontSize, std::move(font), x, y, color, rotation));
}

void PdfBasePage::AddParagraph(std::string text, int x, int y, const Font& font, int fontSize,
                               int lineHeight, int parWidth, const PdfColor& color,
                               PredefinedAlignment align) {
  // The zero is `parHeight`, and the text that the longer form returns is dropped.
  AddParagraph(std::move(text), x, y, font, fontSize, lineHeight, parWidth, 0, color, align);
}

std::string PdfBasePage::AddParagraph(std::string text, int x, int y, const Font& font,
                                      int fontSize, int lineHeight, int parWidth, int parHeight,
                                      const PdfColor& color, PredefinedAlignment align) {
  // `FormatParagraph` leaves in `text` what did not fit, so `text` has to be returned after this
  // call and not before.
  ParagraphLineList lines =
      TextAdapter::FormatParagraph(text, fontSize, font, parWidth,
                                   TextAdapter::MaxLines(parHeight, lineHeight), lineHeight, align);
  AddTypeset(
      Make<ParagraphElement>(std::move(lines), parWidth, lineHeight, fontSize, font, x, y, color));
  return text;
}

void PdfBasePage::DrawLine(int x, int y, int x1, int y1, const PdfColor& color, int width) {
  DrawLine(x, y, x1, y1, Style::Normal, color, width);
}

void PdfBasePage::DrawLine(int x, int y, int x1, int y1, Style style, const PdfColor& color,
                           int width) {
  AddElement(Make<LineElement>(x, y, x1, y1, width, style, color));
}

void PdfBasePage::DrawPath(int startX, int startY, std::vector<PathSegment> segments,
                           int strokeWidth, const PdfColor& strokeColor, Style strokeStyle,
                           const PdfColor& fillColor) {
  AddElement(Make<PathElement>(startX, startY, std::move(segments), strokeColor, strokeWidth,
                               strokeStyle, fillColor));
}

void PdfBasePage::DrawRectangle(int x, int y, int x1, int y1, const PdfColor& strokeColor,
                                const PdfColor& fillColor, int borderWidth, Style borderStyle) {
  AddElement(
      Make<RectangleElement>(x, y, x1, y1, strokeColor, fillColor, borderWidth, borderStyle));
}

void PdfBasePage::DrawRoundedRect(int x, int y, int width, int height, int radius, int strokeWidth,
                                  const PdfColor& strokeColor, const PdfColor& fillColor,
                                  Style strokeStyle) {
  DrawRoundedRect(x, y, width, height, radius, radius, strokeWidth, strokeColor, fillColor,
                  strokeStyle);
}

void PdfBasePage::DrawRoundedRect(int x, int y, int width, int height, int radiusX, int radiusY,
                                  int strokeWidth, const PdfColor& strokeColor,
                                  const PdfColor& fillColor, Style strokeStyle) {
  AddElement(Make<RoundedRectElement>(x, y, width, height, radiusX, radiusY, strokeColor, fillColor,
                                      strokeWidth, strokeStyle));
}

void PdfBasePage::DrawEllipse(int x, int y, int radiusX, int radiusY, const PdfColor& strokeColor,
                              const PdfColor& fillColor, int borderWidth, Style borderStyle) {
  AddElement(Make<CircleElement>(x, y, radiusX, radiusY, strokeColor, fillColor, borderWidth,
                                 borderStyle));
}

void PdfBasePage::DrawCircle(int x, int y, int ray, const PdfColor& strokeColor,
                             const PdfColor& fillColor, Style borderStyle, int borderWidth) {
  // The ellipse takes the width before the style, the circle the other way round.
  DrawEllipse(x, y, ray, ray, strokeColor, fillColor, borderWidth, borderStyle);
}

void PdfBasePage::AddAnnotation(std::string content, int x, int y, bool open, const PdfColor& color,
                                PredefinedAnnotationStyle style) {
  AddElement(Make<AnnotationElement>(std::move(content), x, y, color, style, open));
}

// The right side runs first, so the colours are read from the caller's element, and the state goes
// to whatever `Place` put in the list, be it that element or its clone. A later change of colour
// does not renew the state.
void PdfBasePage::AddElement(const Ref<PdfElement>& element) {
  Place(element).GState = GetGState(element->StrokeColor, element->FillColor);
}

// Text with an alpha of .5 therefore gets `/ca .5`, the opacity of fills, and no `/CA`, which acts
// on strokes alone.
void PdfBasePage::AddTypeset(const Ref<PdfElement>& element) {
  // Glyphs are filled, although their colour is kept as the stroke's.
  Place(element).GState = GetGState(PdfColor::NoColor(), element->StrokeColor);
}

void PdfBasePage::AddParts(const ISeparable& whole) {
  for (const Ref<PdfElement>& part : whole.GetBasicElements()) Place(part);
}

PdfElement& PdfBasePage::Place(const Ref<PdfElement>& element) {
  // Each place needs an object number and a graphics state of its own.
  PdfElement& placed = *_elements.emplace_back(element->IsPlaced ? element->Clone() : element);
  // The mark is on the element itself, so a second page that takes the same element gets a clone
  // as well.
  placed.IsPlaced = true;
  return placed;
}

void PdfBasePage::AddControl(const PdfControl& control) {
  AddParts(control);
}

void PdfBasePage::AddTable(const PdfTable& table) {
  AddParts(table);
}

Ref<PdfTable> PdfBasePage::AddTable(PdfTable& table, int tabHeight) {
  // The cut changes `table` itself, so it has to come before the parts are taken.
  Ref<PdfTable> rest = table.CropTable(tabHeight);
  AddTable(table);
  return rest;
}

// Each call with a translucent colour adds a new entry, even for colours seen before. A stroke
// alpha of .5 with an opaque fill gives, under number 2, the entry `/GS2 <</CA .5>>` and the
// operator `/GS2 gs`.
std::string PdfBasePage::GetGState(const PdfColor& stroke, const PdfColor& fill) {
  std::vector<std::string> entries;
  if (IsTranslucent(stroke)) entries.push_back("/CA " + stroke.Alpha());
  if (IsTranslucent(fill)) entries.push_back("/ca " + fill.Alpha());
  if (entries.empty()) return "";
  const int number = NextStateNumber();
  _graphicsStates.push_back(fmt::format("/GS{} <<{}>>", number, Join(entries, " ")));
  return fmt::format("/GS{} gs", number);
}

// The elements are cloned because several pages may take the same `other`, and each copy needs its
// own object number. Going in at the front, they are painted first.
void PdfBasePage::Underlay(const PdfBasePage& other) {
  ElementList copies;
  for (const Ref<PdfElement>& element : other._elements) copies.push_back(element->Clone());
  _elements.insert(_elements.begin(), copies.begin(), copies.end());
  _graphicsStates.insert(_graphicsStates.begin(), other._graphicsStates.begin(),
                         other._graphicsStates.end());
}

}  // namespace Quillet
