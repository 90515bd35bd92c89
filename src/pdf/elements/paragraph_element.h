#pragma once

#include "pdf/collections.h"
#include "pdf/elements/text_element.h"

namespace Quillet {

class ParagraphLine {
 public:
  /// The top margin is the distance from the previous baseline, or from the paragraph's origin.
  ParagraphLine(std::string text, int lineTopMargin, int lineLeftMargin, Ref<PdfAbstractFont> font);

  const std::string& StrLine() const { return _text; }
  int LineTopMargin() const { return _topMargin; }
  int LineLeftMargin() const { return _leftMargin; }

  /// Moves to the line, shows it and goes back to the paragraph's left edge.
  std::string GetText() const;

 private:
  std::string _text;
  int _topMargin;
  int _leftMargin;
  Ref<PdfAbstractFont> _font;
};

/// Lines of text below the paragraph's upper left corner.
class ParagraphElement : public TypesetElement {
 public:
  ParagraphElement(ParagraphLineList content, int paragraphWidth, int lineHeight, int fontSize,
                   Ref<PdfAbstractFont> font, int x, int y, PdfColor color);

  std::string GetText() const override;
  Ref<PdfElement> Clone() const override { return CopyOf(*this); }

  ParagraphLineList Content;
};

}  // namespace Quillet
