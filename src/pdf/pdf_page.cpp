/*
 * Sets a page's size and writes its dictionary, which holds no drawing itself but points to
 * resources, contents and annotations by object number. `PdfDocument::InitializeObjects` must
 * therefore have numbered the page, its elements, the fonts and the images before `GetText` runs.
 */
#include "pdf/pdf_page.h"

#include <array>

#include "pdf/pdf_document.h"

namespace Quillet {

PdfPage::PdfPage(PredefinedPageSize size, const PdfDocument& containerDoc)
    : _document(&containerDoc) {
  // The rows follow the order of `PredefinedPageSize`, so A4, the last, gives 595 by 842.
  constexpr std::array<std::pair<int, int>, 5> kWidthsAndHeights = {
      {{612, 792}, {1655, 2288}, {1191, 1684}, {842, 1191}, {595, 842}}};
  const auto index = static_cast<size_t>(size);
  // A value outside the table leaves the size at 0 by 0.
  if (index < kWidthsAndHeights.size()) std::tie(_width, _height) = kWidthsAndHeights[index];
}

std::string PdfPage::GetText() const {
  Lines object = Lines::Dictionary(ObjectId);
  object.Add("/Type /Page").Add("/Parent {} 0 R", PageTreeId);
  AddResources(object);
  object.Add("/MediaBox [0 0 {} {}]", _width, _height).Add("/CropBox [0 0 {} {}]", _width, _height);
  object.Add("/Rotate 0").Add("/ProcSet [/PDF /Text /ImageC]");

  std::string contents;
  std::string annotations;
  // Annotations are not content streams and need a list of their own. Contents keep the order of
  // the elements, on which painting depends.
  for (const Ref<PdfElement>& element : Elements()) {
    (element->IsAnnotation() ? annotations : contents) += fmt::format("{} 0 R ", element->ObjectId);
  }
  if (!contents.empty()) object.Add("/Contents [{}]", contents);
  if (!annotations.empty()) object.Add("/Annots [{}]", annotations);
  return object.EndObject();
}

void PdfPage::AddResources(Lines& object) const {
  std::string fonts;
  for (const auto& [name, font] : _document->Fonts()) {
    fonts += fmt::format("/F{} {} 0 R ", font->FontNumber(), font->ObjectId);
  }
  std::string images;
  for (const auto& [name, image] : _document->Images()) {
    // An image is named after its object number, as in `/I12 12 0 R`, a font after its own font
    // number.
    images += fmt::format("/I{0} {0} 0 R ", image->ObjectId);
  }

  object.Add("/Resources <<");
  if (!fonts.empty()) object.Add("/Font <<{}>>", fonts);
  if (!images.empty()) object.Add("/XObject <<{}>>", images);
  if (!GraphicsStates().empty()) {
    object.Add("/ExtGState <<");
    for (const std::string& state : GraphicsStates()) object.Add("{}", state);
    object.Add(">>");
  }
  object.Add(">>");
}

}  // namespace Quillet
