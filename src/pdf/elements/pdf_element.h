#pragma once

#include "pdf/object_text.h"
#include "pdf/pdf_color.h"

namespace Quillet {

struct PdfPositionableObject {
  int CoordX = 0;
  int CoordY = 0;
};

/// One drawable item of a page, and one object of the file.
class PdfElement : public PdfPositionableObject, public IWritable {
 public:
  /// A copy that has been neither placed nor numbered.
  virtual Ref<PdfElement> Clone() const = 0;

  /// Annotations are listed apart from a page's contents.
  virtual bool IsAnnotation() const { return false; }

  /// Text is painted in this colour too.
  PdfColor StrokeColor = PdfColor::NoColor();
  PdfColor FillColor = PdfColor::NoColor();
  /// The operator that makes the colours translucent; empty when they are opaque.
  std::string GState;
  int Height = 0;
  int Width = 0;
  int ObjectId = 0;
  /// Whether a page holds the element.
  bool IsPlaced = false;

 protected:
  PdfElement(int x, int y) : PdfPositionableObject{x, y} {}

  template <class Kind>
  static Ref<PdfElement> CopyOf(const Kind& element) {
    Ref<PdfElement> copy = Make<Kind>(element);
    copy->ObjectId = 0;
    copy->IsPlaced = false;
    return copy;
  }
};

}  // namespace Quillet
