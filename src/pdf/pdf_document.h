#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

#include "pdf/bookmarks/pdf_outlines.h"
#include "pdf/fonts/pdf_font_factory.h"
#include "pdf/pdf_page.h"
#include "pdf/pdf_page_marker.h"

namespace Quillet {

/// Owns pages, fonts, images and bookmarks, and writes them as one uncompressed PDF file. Writing
/// changes nothing that is drawn, so a document may be written again. The first font or image that
/// is registered under a name keeps it.
class PdfDocument {
 public:
  PdfDocument(std::string title, std::string author, bool openBookmark = false);
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  Ref<PdfPage> AddPage(PredefinedPageSize size = PredefinedPageSize::Standard);
  Ref<PdfPage> AddPage(int height, int width);
  const Ref<PdfPage>& Item(size_t index) const { return _pages.at(index); }
  size_t PageCount() const { return _pages.size(); }

  PdfPersistentPage& PersistentPage() { return _persistentPage; }
  const std::optional<PdfPageMarker>& PageMarker() const { return _pageMarker; }
  void SetPageMarker(std::optional<PdfPageMarker> marker) { _pageMarker = std::move(marker); }
  void AddBookmark(Ref<PdfBookmarkNode> bookmark) { _outlines.AddBookmark(std::move(bookmark)); }

  const FontHashtable& Fonts() const { return _fonts; }
  bool IsFontLoaded(const std::string& fontName) const { return _fonts.contains(fontName); }
  void AddTrueTypeFont(const std::string& fontName, std::string fontData);
  void AddTrueTypeFontFile(const std::filesystem::path& fileName, const std::string& fontName);
  /// Throws `std::invalid_argument` for a name that is taken.
  void LoadFont(const std::string& fontName, Ref<PdfAbstractFont> font);

  /// A registered font, or else a standard font or a font file, which is registered now. Throws
  /// `PdfFontNotLoadedException` for any other name.
  Ref<PdfAbstractFont> GetFontReference(const std::string& fontReference);
  Ref<PdfAbstractFont> GetFontReference(PredefinedFont fontType);

  const ImageHashtable& Images() const { return _images; }
  bool IsImageReferenceLoaded(const std::string& name) const { return _images.contains(name); }
  void AddImageReference(std::string jpeg, int width, int height, const std::string& imageName);
  /// Throws `PdfImageNotLoadedException`.
  Ref<PdfImageReference> GetImageReference(const std::string& imageName) const;

  /// Replaces the file whole or not at all, readable by its owner only. The file form sends the
  /// bytes to the disk as they are made, so the document is never held in memory whole. Both forms
  /// throw a `PdfException` on failure, and `std::logic_error` before writing a document without
  /// pages.
  void CreatePdf(const std::filesystem::path& outputFile);
  void CreatePdf(std::ostream& outStream);

 private:
  int NextFontNumber() const { return static_cast<int>(_fonts.size()) + 1; }
  /// The pages as they are written: with the persistent elements and the page marker.
  std::vector<PdfPage> FinishedPages() const;
  /// Numbers every object, and gives the page tree's number.
  int InitializeObjects(std::vector<PdfPage>& pages);

  std::string _title;
  std::string _author;
  bool _openBookmark;
  PdfOutlines _outlines;
  std::vector<Ref<PdfPage>> _pages;
  FontHashtable _fonts;
  ImageHashtable _images;
  std::optional<PdfPageMarker> _pageMarker;
  PdfPersistentPage _persistentPage;
};

}  // namespace Quillet
