/*
 * Keeps the registries of pages, fonts and images, and writes them out as numbered PDF objects.
 * Writing starts with finished copies of the pages, then numbers every object, and only then
 * produces text, because objects refer to each other by number, often to ones that come later in
 * the file. `InitializeObjects` numbers in the same order in which `CreatePdf` writes, so a change
 * to one order needs the same change to the other.
 */
#include "pdf/pdf_document.h"

#include "base/files.h"
#include "pdf/exceptions.h"
#include "pdf/file_structure.h"

namespace Quillet {

PdfDocument::PdfDocument(std::string title, std::string author, bool openBookmark)
    : _title(std::move(title)), _author(std::move(author)), _openBookmark(openBookmark) {}

// The page is shared between the caller and the document, and keeps the address of this document.
Ref<PdfPage> PdfDocument::AddPage(PredefinedPageSize size) {
  return _pages.emplace_back(Make<PdfPage>(size, *this));
}

Ref<PdfPage> PdfDocument::AddPage(int height, int width) {
  return _pages.emplace_back(Make<PdfPage>(height, width, *this));
}

void PdfDocument::AddTrueTypeFont(const std::string& fontName, std::string fontData) {
  // Without this return a name that is taken would make `LoadFont` throw, after the font data had
  // been processed for nothing.
  if (IsFontLoaded(fontName)) return;
  // The number is taken before the font enters `_fonts`: with two fonts loaded, the new one gets
  // 3.
  LoadFont(fontName, PdfFontFactory::GetFontObject(fontName, std::move(fontData), NextFontNumber(),
                                                   DocumentFontType::TrueTypeFont));
}

void PdfDocument::AddTrueTypeFontFile(const std::filesystem::path& fileName,
                                      const std::string& fontName) {
  if (IsFontLoaded(fontName)) return;
  LoadFont(fontName, PdfFontFactory::GetFontObject(fileName, NextFontNumber(),
                                                   DocumentFontType::TrueTypeFont));
}

void PdfDocument::LoadFont(const std::string& fontName, Ref<PdfAbstractFont> font) {
  if (IsFontLoaded(fontName))
    throw std::invalid_argument("The font is already loaded: " + fontName);
  _fonts[fontName] = std::move(font);
}

// A registered name wins over a standard font, and a standard font over a file. Each branch either
// registers the name or throws, which the last line relies on.
Ref<PdfAbstractFont> PdfDocument::GetFontReference(const std::string& fontReference) {
  if (IsFontLoaded(fontReference)) return _fonts.at(fontReference);
  if (PdfFontFactory::IsPredefinedFont(fontReference)) {
    LoadFont(fontReference, PdfFontFactory::GetFontObject(fontReference, NextFontNumber(),
                                                          DocumentFontType::Predefinedfont));
  } else if ((fontReference.ends_with(".ttf") || fontReference.ends_with(".afm")) &&
             Files::IsFile(fontReference)) {
    // The path serves as the name too, so the next request for it finds the font in the registry.
    AddTrueTypeFontFile(fontReference, fontReference);
  } else {
    throw PdfFontNotLoadedException();
  }
  return _fonts.at(fontReference);
}

Ref<PdfAbstractFont> PdfDocument::GetFontReference(PredefinedFont fontType) {
  return GetFontReference(PdfFontFactory::GetPredefinedFontName(fontType));
}

void PdfDocument::AddImageReference(std::string jpeg, int width, int height,
                                    const std::string& imageName) {
  if (IsImageReferenceLoaded(imageName)) return;
  _images[imageName] = Make<PdfImageReference>(std::move(jpeg), width, height);
}

Ref<PdfImageReference> PdfDocument::GetImageReference(const std::string& imageName) const {
  if (!IsImageReferenceLoaded(imageName)) throw PdfImageNotLoadedException();
  return _images.at(imageName);
}

void PdfDocument::CreatePdf(const std::filesystem::path& outputFile) {
  try {
    Files::WriteStreamed(outputFile, [this](std::ostream& out) { CreatePdf(out); });
  } catch (const FileError&) {
    // The cause travels inside the new exception. The `std::logic_error` for a document without
    // pages matches neither handler.
    throw PdfWritingErrorException("Errore nella scrittura del file", std::current_exception());
  } catch (const PdfWritingErrorException&) {
    throw PdfWritingErrorException("Errore nella scrittura del PDF", std::current_exception());
  }
}

void PdfDocument::CreatePdf(std::ostream& outStream) {
  if (_pages.empty()) throw std::logic_error("A PDF document needs at least one page");
  // The persistent elements and the markers go into these copies. Added to `_pages` itself, they
  // would pile up with each writing.
  std::vector<PdfPage> pages = FinishedPages();
  PdfPageTree pageTree{InitializeObjects(pages)};
  for (const PdfPage& page : pages) pageTree.PageIds.push_back(page.ObjectId);

  ObjectWriter writer(outStream);
  writer.Write(PdfHeader{_openBookmark, pageTree.ObjectId}.GetText());
  writer.Write(PdfInfo{_title, _author}.GetText());
  writer.Write(_outlines.GetText());
  for (const Ref<PdfBookmarkNode>& bookmark : _outlines.GetBookmarks())
    writer.Write(bookmark->GetText());
  for (const auto& [name, font] : _fonts) font->WriteObjects(writer);
  writer.Write(pageTree.GetText());
  for (const PdfPage& page : pages) {
    writer.Write(page.GetText());
    for (const Ref<PdfElement>& element : page.Elements()) writer.Write(element->GetText());
  }
  for (const auto& [name, image] : _images) writer.Write(image->GetText(), image->Content());
  writer.Finish();
}

// Copying a page copies its list but shares the drawn elements, while the persistent ones are
// cloned for each page. The marker comes last and so lies on top.
std::vector<PdfPage> PdfDocument::FinishedPages() const {
  std::vector<PdfPage> pages;
  for (const Ref<PdfPage>& drawn : _pages) {
    PdfPage& page = pages.emplace_back(*drawn);
    page.Underlay(_persistentPage);
    if (const auto& marker = _pageMarker) {
      page.AddText(
          marker->GetMarker(static_cast<int>(pages.size()), static_cast<int>(_pages.size())),
          marker->CoordX, marker->CoordY, marker->FontType, marker->FontSize, marker->FontColor);
    }
  }
  return pages;
}

// Numbers are given afresh on each writing. If the outlines leave 4 as the next number and the one
// font has three objects, the font begins at 4, the page tree is 7, the first page 8, and its
// elements follow from 9.
int PdfDocument::InitializeObjects(std::vector<PdfPage>& pages) {
  int next = _outlines.InitializeOutlines(ObjectIdOutlines + 1);
  for (const auto& [name, font] : _fonts) {
    font->ObjectId = next;
    next += font->ObjectCount();
  }
  const int pageTreeId = next++;
  for (size_t i = 0; i < pages.size(); ++i) {
    // The copy is what gets written, but the page that `AddPage` handed out is the original, so
    // both learn the number.
    pages[i].ObjectId = _pages[i]->ObjectId = next++;
    pages[i].PageTreeId = _pages[i]->PageTreeId = pageTreeId;
    for (const Ref<PdfElement>& element : pages[i].Elements()) element->ObjectId = next++;
  }
  for (const auto& [name, image] : _images) image->ObjectId = next++;
  return pageTreeId;
}

}  // namespace Quillet
