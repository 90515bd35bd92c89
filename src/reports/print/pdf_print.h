#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "base/namespaces.h"
#include "reports/print/pdf_print_page.h"
#include "reports/print/print_mode.h"

namespace Quillet {
class PdfDocument;
}

namespace Quendry {

class TextResource;

/// One print job: a PDF document whose pages are drawn in layout units, one to the point.
/// Failures of the PDF writer reach the caller as its exceptions.
///
///     PdfPrint job(title, PrintMode::Portrait);
///     job.AddPage().DrawString("Hello", 72, 72);
///     job.Print();
class PdfPrint {
 public:
  /// Draws a page, and sets `morePages` to ask for another.
  using PrintingDelegate = std::function<void(PdfPrintPage& page, int index, bool& morePages)>;
  using Path = std::filesystem::path;
  using Image = Ref<Quillet::PdfImageReference>;
  using Font = Ref<Quillet::PdfAbstractFont>;

  static constexpr int Dpi = PdfPrintPage::Dpi;

  /// The page is 8 by 10.5 inches. Jobs without a `filename` share one file in the data folder.
  PdfPrint(Ref<TextResource> title, PrintMode mode, Path filename = {});
  PdfPrint(Ref<TextResource> title, double widthInInches, double heightInInches,
           Path filename = {});
  /// These two also have `handler` draw at least one page, and `Save`.
  PdfPrint(Ref<TextResource> title, const PrintingDelegate& handler, PrintMode mode,
           Path filename = {});
  PdfPrint(Ref<TextResource> title, const PrintingDelegate& handler, double widthInInches,
           double heightInInches, Path filename = {});
  ~PdfPrint();

  const Ref<TextResource>& Title() const { return _title; }
  const Path& Filename() const { return _filename; }
  int Width() const { return _width; }
  int Height() const { return _height; }
  Quillet::PdfDocument& Document() const { return *_document; }

  /// The job must outlive the page.
  PdfPrintPage AddPage() { return PdfPrintPage(*this); }

  /// Replaces the file whole, so whoever is still reading the previous one keeps it.
  void Save();
  /// Both save, and then have the file shown for printing.
  void Launch();
  void Print() { Launch(); }

  /// Registers a TrueType font. A name that is taken keeps its first font.
  void DefineFont(const std::string& fontName, std::string fontData);
  Font GetPdfFont(const PrintFontResource& font);
  /// Throws `std::invalid_argument` unless the font is defined, standard or a font file.
  Font GetPdfFont(const std::string& fontName);

  /// Each picture is stored once, as it was flattened at its first use. The second form throws
  /// `NullReference` for a picture that cannot be loaded.
  Image GetPdfImage(const Engine::Texture& texture);
  Image GetPdfImage(const Ref<SpriteResource>& resource, std::optional<Color> color = {},
                    double alphaCutoff = PdfPrintPage::DefaultAlphaCutoff);

  /// An opaque copy, laid over `color` (white by default). Pixels whose opacity is below
  /// `alphaCutoff` become that colour.
  static std::shared_ptr<Engine::Texture> ReplaceTransparency(const Engine::Texture& source,
                                                              std::optional<Color> color,
                                                              double alphaCutoff);
  /// A scaled copy of the part `clip`, which is moved inside the texture where it sticks out.
  static std::shared_ptr<Engine::Texture> CopyTexture(const Engine::Texture& source, double scale,
                                                      std::optional<Rect> clip = {});

 private:
  void DrawPages(const PrintingDelegate& handler);
  Image AddImage(const Engine::Texture& texture);

  Ref<TextResource> _title;
  Path _filename;
  int _width;
  int _height;
  std::unique_ptr<Quillet::PdfDocument> _document;
  std::map<uint64_t, Image> _textureImages;
  std::unordered_map<Ref<SpriteResource>, Image> _resourceImages;
};

}  // namespace Quendry
