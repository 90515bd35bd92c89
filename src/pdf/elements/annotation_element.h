/*
 * Declares a note that is placed on a page as an annotation and may show one of the predefined
 * icons.
 */
#pragma once

#include "pdf/elements/pdf_element.h"

namespace Quillet {

// Each value less one is an index into the icon names in annotation_element.cpp, so None stays
// first and a new style needs its name at the matching place.
enum class PredefinedAnnotationStyle {
  None,
  Comment,
  Key,
  Note,
  Help,
  NewParagraph,
  Paragraph,
  Insert
};

/// An icon that opens a note.
class AnnotationElement : public PdfElement {
 public:
  AnnotationElement(std::string content, int x, int y, PdfColor color,
                    PredefinedAnnotationStyle style, bool open = false);

  const PdfColor& Color() const { return StrokeColor; }
  void SetColor(PdfColor color) { StrokeColor = std::move(color); }

  bool IsAnnotation() const override { return true; }
  std::string GetText() const override;
  Ref<PdfElement> Clone() const override { return CopyOf(*this); }

  std::string Content;
  PredefinedAnnotationStyle Style;

 private:
  bool _open;
};

}  // namespace Quillet
