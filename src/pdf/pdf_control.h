#pragma once

#include "pdf/collections.h"
#include "pdf/elements/pdf_element.h"

namespace Quillet {

class PdfDocument;

/// The base of composite things of the caller's own, which a page takes with `AddControl`. The
/// document must outlive it.
class PdfControl : public PdfPositionableObject, public ISeparable {
 public:
  explicit PdfControl(PdfDocument& container) : _document(&container) {}

  PdfDocument& ContainerDocument() const { return *_document; }

  int Height = 0;
  int Width = 0;

 private:
  PdfDocument* _document;
};

}  // namespace Quillet
