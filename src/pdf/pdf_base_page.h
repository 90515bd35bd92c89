#pragma once

#include "pdf/elements/annotation_element.h"
#include "pdf/elements/image_element.h"
#include "pdf/elements/shape_elements.h"
#include "pdf/fonts/pdf_abstract_font.h"
#include "pdf/text_adapter.h"

namespace Quillet {

class PdfControl;
class PdfTable;

/// Collects elements in the order in which they are drawn. Fonts and images must be those of the
/// page's document. Angles are degrees, clockwise.
class PdfBasePage {
 public:
  using Font = Ref<PdfAbstractFont>;
  using Style = PredefinedLineStyle;

  const ElementList& Elements() const { return _elements; }
  /// One resource entry for each translucent element.
  const std::vector<std::string>& GraphicsStates() const { return _graphicsStates; }

  void AddImage(const Ref<PdfImageReference>& image, int x, int y, int rotateDegrees = 0);
  void AddImage(Ref<PdfImageReference> image, int x, int y, int height, int width,
                int rotateDegrees);

  void AddText(std::string text, int x, int y, Font font, int fontSize,
               const PdfColor& color = PdfColor::Black(), int rotation = 0);

  void AddParagraph(std::string text, int x, int y, const Font& font, int fontSize, int lineHeight,
                    int parWidth, const PdfColor& color = PdfColor::Black(),
                    PredefinedAlignment align = PredefinedAlignment::Left);
  /// Gives the text that did not fit into `parHeight`.
  std::string AddParagraph(std::string text, int x, int y, const Font& font, int fontSize,
                           int lineHeight, int parWidth, int parHeight,
                           const PdfColor& color = PdfColor::Black(),
                           PredefinedAlignment align = PredefinedAlignment::Left);

  void DrawLine(int x, int y, int x1, int y1, const PdfColor& color = PdfColor::Black(),
                int width = 1);
  void DrawLine(int x, int y, int x1, int y1, Style style,
                const PdfColor& color = PdfColor::Black(), int width = 1);
  void DrawPath(int startX, int startY, std::vector<PathSegment> segments, int strokeWidth,
                const PdfColor& strokeColor, Style strokeStyle = Style::Normal,
                const PdfColor& fillColor = PdfColor::NoColor());
  void DrawRectangle(int x, int y, int x1, int y1, const PdfColor& strokeColor,
                     const PdfColor& fillColor, int borderWidth = 1,
                     Style borderStyle = Style::Normal);
  void DrawRoundedRect(int x, int y, int width, int height, int radius, int strokeWidth,
                       const PdfColor& strokeColor, const PdfColor& fillColor,
                       Style strokeStyle = Style::Normal);
  void DrawRoundedRect(int x, int y, int width, int height, int radiusX, int radiusY,
                       int strokeWidth, const PdfColor& strokeColor, const PdfColor& fillColor,
                       Style strokeStyle = Style::Normal);
  void DrawEllipse(int x, int y, int radiusX, int radiusY, const PdfColor& strokeColor,
                   const PdfColor& fillColor, int borderWidth = 1,
                   Style borderStyle = Style::Normal);
  void DrawCircle(int x, int y, int ray, const PdfColor& strokeColor, const PdfColor& fillColor,
                  Style borderStyle = Style::Normal, int borderWidth = 1);

  void AddAnnotation(std::string content, int x, int y, bool open,
                     const PdfColor& color = PdfColor::LightGray(),
                     PredefinedAnnotationStyle style = PredefinedAnnotationStyle::Comment);

  /// Also gives the element the graphics state that its colours need. One that is on a page
  /// already is copied.
  void AddElement(const Ref<PdfElement>& element);
  void AddControl(const PdfControl& control);
  void AddTable(const PdfTable& table);
  /// Cuts the table to `tabHeight` first, and gives the rest for the next page, or none.
  Ref<PdfTable> AddTable(PdfTable& table, int tabHeight);

  /// The operator that applies the two colours' opacity; empty when neither is translucent.
  std::string GetGState(const PdfColor& stroke, const PdfColor& fill);

  /// Puts another page's elements, with their states, under this one's.
  void Underlay(const PdfBasePage& other);

 protected:
  PdfBasePage() = default;

 private:
  void AddTypeset(const Ref<PdfElement>& element);
  void AddParts(const ISeparable& whole);
  PdfElement& Place(const Ref<PdfElement>& element);

  ElementList _elements;
  std::vector<std::string> _graphicsStates;
};

using IAbsoluteContainer = PdfBasePage;

/// What is drawn here lies under the content of every page of the document.
class PdfPersistentPage : public PdfBasePage {};

}  // namespace Quillet
