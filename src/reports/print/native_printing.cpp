/*
 * Prints a PDF by uploading it to a temporary bucket and opening its web address, and falls back
 * on opening the local file. PrintPdf starts this as a routine and returns without waiting for it.
 * UploadTemporary answers a missing session, a failed upload or an unusable address alike with no
 * address, so the fallback is decided in one place. The page functions are separate: InitPrint
 * stores a callback that OnCallback calls, and measuring gives 0.
 */
#include "reports/print/native_printing.h"

#include "base/files.h"
#include "base/random.h"
#include "engine/image/image_codec.h"
#include "engine/net/url.h"
#include "engine/system/opener.h"
#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "plexa/storage/s3.h"

namespace Quendry::NativePrinting {
namespace {

NativePrintingCallback& PageCallback() {
  static NativePrintingCallback callback;
  return callback;
}

/// Gives the web address of the uploaded copy, or none.
RoutineOf<OptionalText> UploadTemporary(std::filesystem::path pdfFile) {
  if (!Window::PlexaAuth()) co_return std::nullopt;
  const std::string key = NewGuid() + ".pdf";
  if (!co_await S3::Upload(TempPdfBucket, key, std::move(pdfFile), nullptr)) co_return std::nullopt;

  OptionalText address;
  // Writes into a local of this coroutine, which stays alive in its frame while the request below
  // is awaited.
  const auto keep = [&](const S3ObjectRequest&, const OptionalText& result, const OptionalText&) {
    address = result;
  };
  const bool answered = co_await S3::GetObjectUrl(TempPdfBucket, key, keep);
  if (!answered || !address || !Engine::IsWebUrl(*address)) co_return std::nullopt;
  co_return address;
}

}  // namespace

void PrintPdf(const std::filesystem::path& pdfFile, const std::string& /*title*/,
              bool /*landscape*/) {
  Window::RunCoroutine(PdfToTempS3AndOpenUrl(pdfFile, /*deleteLocalFile=*/false));
}

// The path is taken by value: a reference could dangle once PrintPdf has returned, while the
// routine still waits.
Routine PdfToTempS3AndOpenUrl(std::filesystem::path pdfFile, bool deleteLocalFile) {
  const OptionalText address = co_await UploadTemporary(pdfFile);
  if (address && co_await Engine::OpenWithSystem(*address)) {
    // Removed only when the web copy has been opened. On the fallback path the file stays,
    // whatever the flag, as it is what gets opened.
    if (deleteLocalFile) Files::Remove(pdfFile);
    co_return;
  }
  co_await Engine::OpenWithSystem(pdfFile.string());
}

std::optional<std::string> InitPrint(const std::string&, bool, int,
                                     NativePrintingCallback callback) {
  PageCallback() = std::move(callback);
  return std::nullopt;
}

void OnCallback(int page, double x, double y, double width, double height) {
  // A copy, as the callback may register another.
  if (const NativePrintingCallback callback = PageCallback()) callback(page, x, y, width, height);
}

double GetStringWidth(const std::string&, const std::string&, double, bool) {
  return 0;
}

double GetStringHeight(const std::string&, const std::string&, double, bool) {
  return 0;
}

void DrawString(const std::string&, double, double, const std::string&, double, bool, Color) {}

void DrawPolygon(std::span<const float>, std::span<const float>, bool, Color, double, Color) {}

void DrawEllipse(const Rect&, Color, double, Color) {}

bool DrawImage(const Engine::Texture& texture, const Rect&, bool) {
  try {
    return !Engine::EncodePng(texture).empty();
  } catch (const std::exception& failure) {
    Error::WriteLine(failure);
    return false;
  }
}

void TranslateTransform(double, double) {}

void RotateTransform(double) {}

}  // namespace Quendry::NativePrinting
