/*
 * Builds a web page as text in `_output` and has the system open it for printing. The constructor
 * writes a canvas for each page and then starts a script, to which the drawing methods append
 * statements that act on the current canvas context. The script begins on the first page, and
 * `SetPage` must come before drawing on another. `FinishAndPrint` comes last, because it ends the
 * script, writes the file and opens it.
 */
#include "reports/print/web_print.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>
#include <stdexcept>

#include "base/crypto.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/strings.h"
#include "engine/image/image_codec.h"
#include "engine/image/texture.h"
#include "engine/system/opener.h"
#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "resources/font_resource.h"
#include "ui/canvas/canvas.h"
#include "ui/elements/placement_utils.h"
#include "ui/text/font_def.h"

namespace Quendry {
namespace {

// The script element stays open here for the statements that follow. `drawImage` paints only once
// the picture has loaded, after the script has moved on, so it takes `ctx` as a parameter to stay
// on its own page. `drawEllipse` skips the stroke or the fill whose colour is null.
constexpr std::string_view ScriptPrologue = R"js(<script type="text/javascript">
function drawText(ctx, x, y, text, font, color)
{
ctx.fillStyle = color;
ctx.font = font;
ctx.fillText(text, x, y);
}
function drawImage(ctx, imageSource, x, y, width, height)
{
var img = new Image();
img.onload = function ()
{
ctx.drawImage(img, x, y, width, height);
};
img.onerror = function (error)
{
console.log("Img Onerror:", error);
};
img.src = "data:image/png;base64, " + imageSource;
}
function drawEllipse(ctx, x, y, radiusX, radiusY, color, thickness, fill)
{
ctx.beginPath();
ctx.ellipse(x + radiusX, y + radiusY, radiusX, radiusY, 0, 0, 2 * Math.PI);
if (color != null)
{
ctx.strokeStyle = color;
ctx.lineWidth = thickness;
ctx.stroke();
}
if (fill != null)
{
ctx.fillStyle = fill;
ctx.fill();
}
}
var dpr = window.devicePixelRation || 1;
var c = document.getElementById("page1");
var ctx = c.getContext("2d");
ctx.scale(dpr, dpr))js";

std::string EscapeHtml(std::string_view text) {
  // The ampersand goes first; otherwise the "&lt;" made from "<" would turn into "&amp;lt;".
  return Replace(Replace(Replace(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

/// A string literal that can neither end the script element nor open a comment in it.
std::string ScriptString(std::string_view text) {
  // The backslash must be replaced first, or it would double the backslashes that the later
  // entries add, and an escaped quote would end the literal. In a script string, "<\/" still reads
  // as "</".
  constexpr std::pair<std::string_view, std::string_view> Escapes[] = {
      {"\\", "\\\\"}, {"\"", "\\\""}, {"\r", "\\r"}, {"\n", "\\n"}, {"</", "<\\/"}, {"<!", "<\\!"}};
  std::string escaped(text);
  for (const auto& [from, to] : Escapes) escaped = Replace(escaped, from, to);
  return '"' + escaped + '"';
}

bool IsStroked(Color color, double thickness) {
  // A canvas ignores a line width of 0 and keeps the previous one, so without this test such a
  // border would still be drawn.
  return thickness > 0 && color.A > 0;
}

}  // namespace

WebPrint::WebPrint(std::string_view title, int width, int height, double widthInches,
                   double heightInches, int pageCount) {
  Add(R"(<HTML style="margin:0; padding:0">)");
  Add("<head>");
  // Without it a browser guesses the encoding of a local file.
  Add(R"(<meta charset="utf-8">)");
  Add("<title>" + EscapeHtml(title) + "</title>");
  Add("</head>");
  Add(R"(<body style="margin:0; padding:0">)");
  for (int page = 1; page <= pageCount; ++page) {
    Add(R"(<div style="margin:0; padding:0; max-width:100%; page-break-after:always;">)");
    Add(fmt::format(R"(<canvas id="page{}" width="{}" height="{}" style=" left:0; top:0; )"
                    R"(margin:0; padding:0; width:{}in;height:{}in;zoom:100%;"/>)",
                    page, width, height, widthInches, heightInches));
    if (page < pageCount) Add("&nbsp;");
    Add("</div>");
  }
  Add("</body>");
  Add("</HTML>");
  // The script follows the canvases because it looks up "page1" as soon as it runs; `pageCount`
  // must therefore be at least 1.
  Add(ScriptPrologue);
}

std::string WebPrint::GetWebPrintFont(const FontDef& font) {
  return fmt::format("{}px {}", font.GetSize(), font.Font()->FamilyName());
}

std::string WebPrint::GetWebPrintColor(Color color) {
  // The quotes belong to the result, which goes into the script as a literal: (255, 128, 0) gives
  // "#FF8000". Opacity is lost, so the shape methods test it beforehand.
  return fmt::format("\"#{:02X}{:02X}{:02X}\"", color.R, color.G, color.B);
}

void WebPrint::Add(std::string_view line) {
  _output.append(line).push_back('\n');
}

void WebPrint::SetPage(int pos) {
  Add(fmt::format(R"(c = document.getElementById("page{}");)", pos + 1));
  Add(R"(ctx = c.getContext("2d");)");
  Add("ctx.scale(dpr, dpr)");
}

void WebPrint::TranslateTransform(double x, double y) {
  // Transformations add up on the canvas, and later drawing on that page is subject to them.
  Add(fmt::format("ctx.translate({}, {});", x, y));
}

void WebPrint::RotateTransform(double angle) {
  Add(fmt::format("ctx.rotate({});", angle * std::numbers::pi / 180));
}

void WebPrint::DrawString(std::string_view text, double x, double y, std::string_view fontName,
                          double fontSize, bool /*bold*/, Color color) {
  // `fillText` places the baseline, while `y` is the top of the text: y = 100 at size 12 is
  // written as 112.
  Add(fmt::format("drawText(ctx, {}, {}, {}, {}, {});", x, y + fontSize, ScriptString(text),
                  ScriptString(fmt::format("{}px {}", fontSize, fontName)),
                  GetWebPrintColor(color)));
}

void WebPrint::DrawPolygon(std::span<const float> pointsX, std::span<const float> pointsY,
                           bool isClosed, Color color, double thickness, Color fill) {
  if (pointsX.empty() || pointsX.size() != pointsY.size()) {
    throw std::out_of_range("WebPrint: A polygon needs whole points");
  }
  const auto goTo = [&](std::string_view verb, size_t index) {
    Add(fmt::format("ctx.{}({},{});", verb, pointsX[index], pointsY[index]));
  };
  Add("ctx.beginPath();");
  goTo("moveTo", 0);
  for (size_t index = 1; index < pointsX.size(); ++index) goTo("lineTo", index);
  if (isClosed) goTo("lineTo", 0);
  Add("ctx.closePath();");
  // Filled before it is stroked, since a stroke straddles the outline: of a thickness of 4, 2 lie
  // inside, and a later fill would cover them.
  if (isClosed && fill.A > 0) {
    Add("ctx.fillStyle=" + GetWebPrintColor(fill) + ";");
    Add("ctx.fill();");
  }
  if (IsStroked(color, thickness)) {
    Add("ctx.strokeStyle=" + GetWebPrintColor(color) + ";");
    Add(fmt::format("ctx.lineWidth={};", thickness));
    Add("ctx.stroke();");
  }
}

void WebPrint::DrawEllipse(const Rect& bounds, Color color, double thickness, Color fill) {
  Add(fmt::format("drawEllipse(ctx, {}, {}, {}, {}, {}, {}, {});", bounds.X, bounds.Y,
                  bounds.Width / 2, bounds.Height / 2,
                  IsStroked(color, thickness) ? GetWebPrintColor(color) : "null", thickness,
                  fill.A > 0 ? GetWebPrintColor(fill) : "null"));
}

bool WebPrint::DrawImage(const Engine::Texture& texture, Rect bounds, bool keepAspectRatio) {
  const double scale = std::min(bounds.Width / texture.Width(), bounds.Height / texture.Height());
  std::string png;
  try {
    // Only shrinking resamples the picture; a larger one is left to the browser. A texture of 400
    // by 200 in a box of 100 by 100 has scale 0.25, thus 100 by 50 when the ratio is kept.
    png = scale < 1
              ? Engine::EncodePng(*Canvas::GetScaledToFit(texture, bounds.Width, bounds.Height))
              : Engine::EncodePng(texture);
  } catch (const std::exception& failure) {
    Error::WriteLine(failure);
    return false;
  }
  if (keepAspectRatio) {
    bounds = RectUtils::Centered(texture.Width() * scale, texture.Height() * scale, bounds);
  }
  // Base64 contains no quote, backslash or "<", so it needs no `ScriptString`. Nothing is appended
  // before this point, so a failed encoding leaves the script whole.
  Add(fmt::format(R"(drawImage(ctx, "{}", {}, {}, {}, {});)", Crypto::ToBase64(png), bounds.X,
                  bounds.Y, bounds.Width, bounds.Height));
  return true;
}

void WebPrint::FinishAndPrint(bool closeAndPrintAfterLaunch) {
  if (closeAndPrintAfterLaunch) {
    // The delay gives pictures, which are painted as they load, half a second before the print
    // dialog.
    Add("setTimeout(function () { window.print(); }, 500);");
    Add("window.onfocus = function () { setTimeout(function () { window.close(); }, 500); }");
  }
  Add("</script>");
  const std::filesystem::path file = Paths::Data() / Filename;
  Files::Write(file, _output);
  Window::RunCoroutine(Engine::OpenWithSystem("file://" + file.string()));
}

}  // namespace Quendry
