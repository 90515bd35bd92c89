/*
 * Builds a PDF and saves or prints it. Page sizes come in inches and are kept in dots. The
 * constructors with a handler draw and save the whole document themselves; with the others the
 * caller adds pages and calls Save or Launch. Fonts and images join the document on first use and
 * are then referred to, images through two maps, one by texture id and one by sprite resource.
 * Images are stored as JPEG, which has no alpha, so sprites are first flattened onto a ground
 * colour.
 */
#include "reports/print/pdf_print.h"

#include <algorithm>

#include "base/files.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "engine/assets/assets.h"
#include "engine/image/image_codec.h"
#include "engine/image/texture.h"
#include "pdf/fonts/afm_font_reader.h"
#include "pdf/pdf_document.h"
#include "reports/print/native_printing.h"
#include "resources/font_resource.h"
#include "resources/languages/system_language.h"
#include "resources/sprite_resource.h"

namespace Quendry {
namespace {

constexpr char DefaultFilename[] = "tmpPrint.pdf";
constexpr int JpegQuality = 100;

Size PageInches(PrintMode mode) {
  constexpr double ShortSide = 8;
  constexpr double LongSide = 10.5;
  return mode == PrintMode::Portrait ? Size(ShortSide, LongSide) : Size(LongSide, ShortSide);
}

bool IsFontFile(const std::string& name) {
  // The endings are compared by case, so a name in .TTF is no font file here.
  return (name.ends_with(".ttf") || name.ends_with(".afm")) && Files::IsFile(name);
}

uint8_t Blend(int over, int under, int alpha) {
  // Adding 127 rounds to the nearest value: 0 over 100 at alpha 100 is 15500 / 255 = 60.8 and
  // gives 61, where plain division would give 60. Alpha 255 gives exactly the upper value and
  // alpha 0 the lower.
  return static_cast<uint8_t>((over * alpha + under * (255 - alpha) + 127) / 255);
}

}  // namespace

PdfPrint::PdfPrint(Ref<TextResource> title, PrintMode mode, Path filename)
    : PdfPrint(std::move(title), PageInches(mode).Width, PageInches(mode).Height,
               std::move(filename)) {}

PdfPrint::PdfPrint(Ref<TextResource> title, double widthInInches, double heightInInches,
                   Path filename)
    : _title(std::move(title)),
      _filename(filename.empty() ? Paths::Data() / DefaultFilename : std::move(filename)),
      _width(ToInt(widthInInches * Dpi)),
      _height(ToInt(heightInInches * Dpi)),
      _document(std::make_unique<Quillet::PdfDocument>(_title->Text(),
                                                       SystemLanguage::QuendryCompany()->Text())) {
  Quillet::AfmFontReader::SetResourceLoader(&Engine::Assets::LoadBytes);
}

PdfPrint::PdfPrint(Ref<TextResource> title, const PrintingDelegate& handler, PrintMode mode,
                   Path filename)
    : PdfPrint(std::move(title), mode, std::move(filename)) {
  DrawPages(handler);
}

PdfPrint::PdfPrint(Ref<TextResource> title, const PrintingDelegate& handler, double widthInInches,
                   double heightInInches, Path filename)
    : PdfPrint(std::move(title), widthInInches, heightInInches, std::move(filename)) {
  DrawPages(handler);
}

PdfPrint::~PdfPrint() = default;

void PdfPrint::DrawPages(const PrintingDelegate& handler) {
  bool morePages = true;
  for (int index = 0; morePages; ++index) {
    // Reset before each call, so a handler that leaves the flag alone ends the document. One that
    // sets it for indexes 0 and 1 gets three pages, and even one that draws nothing gets one.
    morePages = false;
    PdfPrintPage page = AddPage();
    handler(page, index, morePages);
  }
  Save();
}

void PdfPrint::Save() {
  _document->CreatePdf(_filename);
}

void PdfPrint::Launch() {
  // Saved again, so that what was drawn since the last Save is in the printed file.
  Save();
  NativePrinting::PrintPdf(_filename, _title->Text(), /*landscape=*/false);
}

void PdfPrint::DefineFont(const std::string& fontName, std::string fontData) {
  _document->AddTrueTypeFont(fontName, std::move(fontData));
}

PdfPrint::Font PdfPrint::GetPdfFont(const PrintFontResource& font) {
  if (!_document->IsFontLoaded(font.FontName())) {
    DefineFont(font.FontName(), font.Bytes().value_or(""));
  }
  return _document->GetFontReference(font.FontName());
}

PdfPrint::Font PdfPrint::GetPdfFont(const std::string& fontName) {
  if (!_document->IsFontLoaded(fontName) && !Quillet::PdfFontFactory::IsPredefinedFont(fontName) &&
      !IsFontFile(fontName)) {
    throw std::invalid_argument("PdfPrint fontName undefined. Call PdfPrint.DefineFont");
  }
  return _document->GetFontReference(fontName);
}

PdfPrint::Image PdfPrint::GetPdfImage(const Engine::Texture& texture) {
  // The lookup adds an empty entry for a new id, which the next line fills. If embedding throws,
  // the entry stays empty and a later call tries again.
  Image& image = _textureImages[texture.Id()];
  if (!image) image = AddImage(texture);
  return image;
}

PdfPrint::Image PdfPrint::GetPdfImage(const Ref<SpriteResource>& resource,
                                      std::optional<Color> color, double alphaCutoff) {
  Image& image = _resourceImages[resource];
  if (!image) {
    const Ref<Engine::Texture> source(resource->BitmapSource());
    image = AddImage(*ReplaceTransparency(*source, color, alphaCutoff));
  }
  return image;
}

PdfPrint::Image PdfPrint::AddImage(const Engine::Texture& texture) {
  // Numbered from 1 by the images already there, so the third is image3, and no name is used twice
  // as long as images are only added.
  const std::string name = fmt::format("image{}", _document->Images().size() + 1);
  _document->AddImageReference(Engine::EncodeJpeg(texture, JpegQuality), texture.Width(),
                               texture.Height(), name);
  return _document->GetImageReference(name);
}

std::shared_ptr<Engine::Texture> PdfPrint::ReplaceTransparency(const Engine::Texture& source,
                                                               std::optional<Color> color,
                                                               double alphaCutoff) {
  const Color ground = color.value_or(Colors::White);
  const double leastAlpha = std::clamp(alphaCutoff, 0.0, 1.0) * Color::Max;
  auto flat = std::make_shared<Engine::Texture>(source.Width(), source.Height());
  const std::span<uint32_t> pixels = flat->MutableData();
  size_t next = 0;
  for (int y = 0; y < source.Height(); ++y) {
    for (int x = 0; x < source.Width(); ++x) {
      const Engine::Pixel pixel = source.GetPixel(x, y);
      // Below the cutoff a pixel becomes pure ground colour; at or above it, it keeps its alpha
      // and is blended.
      const int alpha = pixel.a < leastAlpha ? 0 : pixel.a;
      pixels[next++] = 0xFF000000u | Blend(pixel.r, ground.R, alpha) << 16 |
                       Blend(pixel.g, ground.G, alpha) << 8 | Blend(pixel.b, ground.B, alpha);
    }
  }
  return flat;
}

std::shared_ptr<Engine::Texture> PdfPrint::CopyTexture(const Engine::Texture& source, double scale,
                                                       std::optional<Rect> clip) {
  const Rect part = clip.value_or(Rect(source.Width(), source.Height()));
  const auto scaled = source.Scaled(ToInt(scale * source.Width()), ToInt(scale * source.Height()));
  // Halving a 400 by 300 texture with a clip of 100 by 100 at x 350 gives width 50 and x 175,
  // which is pulled back to 200 - 50 = 150 so that the crop stays inside.
  const int width = std::clamp(ToInt(scale * part.Width), 1, scaled->Width());
  const int height = std::clamp(ToInt(scale * part.Height), 1, scaled->Height());
  return scaled->Cropped(std::clamp(ToInt(scale * part.X), 0, scaled->Width() - width),
                         std::clamp(ToInt(scale * part.Y), 0, scaled->Height() - height), width,
                         height);
}

}  // namespace Quendry
