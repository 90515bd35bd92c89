#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "base/namespaces.h"
#include "base/routine.h"
#include "ui/values/color.h"
#include "ui/values/geometry.h"

namespace Engine {
class Texture;
}

/// The bridge to the platform's printing. A PDF file is shown in the system's viewer, which offers
/// to print it. There is no page-by-page print service: those calls answer at once.
namespace Quendry::NativePrinting {

/// Asks a job to draw a page, counted from 0, into the given printable area.
using NativePrintingCallback =
    std::function<void(int page, double x, double y, double width, double height)>;

inline constexpr char TempPdfBucket[] = "quendry-temp-pdf";

/// Starts `PdfToTempS3AndOpenUrl` and keeps the file. The title and orientation are not used.
void PrintPdf(const std::filesystem::path& pdfFile, const std::string& title, bool landscape);

/// Uploads the file under a new key and opens its web address, after which `deleteLocalFile`
/// applies. Without a Plexa session, or when any of that fails, it opens the file itself.
Routine PdfToTempS3AndOpenUrl(std::filesystem::path pdfFile, bool deleteLocalFile);

/// Registers the job's callback, and gives an error text or none.
std::optional<std::string> InitPrint(const std::string& title, bool landscape, int pageCount,
                                     NativePrintingCallback callback);
/// The entry point by which a print service asks for a page.
void OnCallback(int page, double x, double y, double width, double height);

// Drawing on the print service's current page

double GetStringWidth(const std::string& text, const std::string& fontName, double fontSize,
                      bool bold);
double GetStringHeight(const std::string& text, const std::string& fontName, double fontSize,
                       bool bold);
void DrawString(const std::string& text, double x, double y, const std::string& fontName,
                double fontSize, bool bold, Color color);
void DrawPolygon(std::span<const float> pointsX, std::span<const float> pointsY, bool isClosed,
                 Color color, double thickness, Color fill);
void DrawEllipse(const Rect& bounds, Color color, double thickness, Color fill);
/// False, and logged, when the texture cannot be encoded.
bool DrawImage(const Engine::Texture& texture, const Rect& bounds, bool keepAspectRatio);
void TranslateTransform(double x, double y);
void RotateTransform(double angle);

}  // namespace Quendry::NativePrinting
