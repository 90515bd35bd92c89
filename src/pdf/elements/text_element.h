#pragma once

#include "pdf/elements/pdf_element.h"
#include "pdf/fonts/pdf_abstract_font.h"

namespace Quillet {

/// What a line of text and a paragraph share: a font, a size and a colour.
class TypesetElement : public PdfElement {
 public:
  int FontSize() const { return _fontSize; }
  const Ref<PdfAbstractFont>& FontType() const { return _font; }

 protected:
  TypesetElement(int fontSize, Ref<PdfAbstractFont> font, int x, int y, PdfColor color);

  /// A content stream up to the point where the text is placed.
  Lines BeginText() const;

 private:
  int _fontSize;
  Ref<PdfAbstractFont> _font;
};

/// One line of text from its baseline's start, turned clockwise by `rotation` degrees.
class TextElement : public TypesetElement {
 public:
  TextElement(std::string content, int fontSize, Ref<PdfAbstractFont> font, int x, int y,
              PdfColor color, int rotation = 0);

  const std::string& Content() const { return _content; }
  int Rotation() const { return _rotation; }

  std::string GetText() const override;
  Ref<PdfElement> Clone() const override { return CopyOf(*this); }

 private:
  std::string _content;
  int _rotation;
};

}  // namespace Quillet
