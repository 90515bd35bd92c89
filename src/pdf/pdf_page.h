#pragma once

#include "pdf/pdf_base_page.h"

namespace Quillet {

class PdfDocument;

enum class PredefinedPageSize { Standard, A1, A2, A3, A4 };

/// A page of a document, which must outlive it.
class PdfPage : public PdfBasePage, public IWritable {
 public:
  PdfPage(int height, int width, const PdfDocument& containerDoc)
      : _document(&containerDoc), _height(height), _width(width) {}
  PdfPage(PredefinedPageSize size, const PdfDocument& containerDoc);

  const PdfDocument& ContainerDoc() const { return *_document; }
  int Height() const { return _height; }
  int Width() const { return _width; }

  /// Lists every font and image of the document, whether this page uses it or not.
  std::string GetText() const override;

  int ObjectId = 0;
  int PageTreeId = 0;

 private:
  void AddResources(Lines& object) const;

  const PdfDocument* _document;
  int _height = 0;
  int _width = 0;
};

}  // namespace Quillet
