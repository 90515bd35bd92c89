#pragma once

#include "pdf/elements/pdf_element.h"

namespace Quillet {

/// An image of the document, stored once however often it is drawn. The bytes are not examined:
/// they must be a JPEG file of this size with three components.
class PdfImageReference : public IWritable {
 public:
  PdfImageReference(std::string jpeg, int width, int height)
      : _content(std::move(jpeg)), _width(width), _height(height) {}

  const std::string& Content() const { return _content; }
  int Width() const { return _width; }
  int Height() const { return _height; }

  std::string GetText() const override;

  int ObjectId = 0;

 private:
  std::string _content;
  int _width;
  int _height;
};

/// An image from its lower left corner, turned clockwise about that corner.
class ImageElement : public PdfElement {
 public:
  ImageElement(Ref<PdfImageReference> image, int x, int y, int height, int width,
               int rotateDegrees);
  /// At one point per pixel.
  ImageElement(const Ref<PdfImageReference>& image, int x, int y, int rotateDegrees)
      : ImageElement(image, x, y, image->Height(), image->Width(), rotateDegrees) {}

  const Ref<PdfImageReference>& ObjectXReference() const { return _image; }

  std::string GetText() const override;
  Ref<PdfElement> Clone() const override { return CopyOf(*this); }

 private:
  Ref<PdfImageReference> _image;
  int _rotation;
};

}  // namespace Quillet
