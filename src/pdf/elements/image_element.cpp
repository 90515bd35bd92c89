/*
 * Writes the image object that is shared, and for each place where it is drawn a small content
 * stream that calls it by name. The name contains the image's object number, so the image must be
 * numbered before either is written.
 */
#include "pdf/elements/image_element.h"

namespace Quillet {

// Ends with the dictionary: `/Length` counts the JPEG bytes, but they are not part of this text.
std::string PdfImageReference::GetText() const {
  return Lines::Dictionary(ObjectId)
      .Add("/Type /XObject")
      .Add("/Subtype /Image")
      .Add("/Name /I{}", ObjectId)
      .Add("/Filter /DCTDecode")
      .Add("/Width {}", _width)
      .Add("/Height {}", _height)
      .Add("/BitsPerComponent 8")
      .Add("/ColorSpace /DeviceRGB")
      .Add("/Length {}", _content.size())
      .Add(">>")
      .Take();
}

ImageElement::ImageElement(Ref<PdfImageReference> image, int x, int y, int height, int width,
                           int rotateDegrees)
    : PdfElement(x, y), _image(std::move(image)), _rotation(rotateDegrees) {
  Height = height;
  Width = width;
}

std::string ImageElement::GetText() const {
  Lines content;
  content.Add("q");
  if (_rotation != 0) {
    // The matrix given last acts first: the unit square is scaled, then turned about its corner,
    // then moved.
    content.Add("1 0 0 1 {} {} cm", CoordX, CoordY);
    content.Add("{} 0 0 cm", RotationMatrix(_rotation));
    content.Add("{} 0 0 {} 0 0 cm", Width, Height);
  } else {
    content.Add("{}  0 0 {} {} {} cm", Width, Height, CoordX, CoordY);
  }
  return PlainStreamObject(ObjectId, content.Add("/I{} Do", _image->ObjectId).Add("Q").Take(), "");
}

}  // namespace Quillet
