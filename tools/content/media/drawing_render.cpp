/*
 * Turns SVG text into PNG bytes. librsvg parses the text and draws it onto a cairo surface of the
 * drawing's size times the density, then cairo writes that surface out as a PNG, which is gathered
 * in a string. A failure at any of these steps is thrown with the library's own message.
 */
#include <cairo.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

#include "content/media/drawing.h"

namespace Content {
namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Cairo hands over the file piece by piece, so each call has to append. `file` is the string that
// `RenderPng` passes along.
cairo_status_t AppendBytes(void* file, const unsigned char* bytes, unsigned int count) {
  static_cast<std::string*>(file)->append(reinterpret_cast<const char*>(bytes), count);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string RenderPng(const Drawing& drawing, int density) {
  g_autoptr(GError) error = nullptr;
  const auto* bytes = reinterpret_cast<const guint8*>(drawing.svg.data());
  const Handle handle(rsvg_handle_new_from_data(bytes, drawing.svg.size(), &error), g_object_unref);
  if (handle == nullptr) throw std::runtime_error(error->message);

  const int width = drawing.width * density;
  const int height = drawing.height * density;
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
                        cairo_surface_destroy);
  const Context context(cairo_create(surface.get()), cairo_destroy);
  // librsvg fits the drawing into this box of pixels: 40 by 30 units at density 2 fill 80 by 60.
  const RsvgRectangle viewport = {0, 0, static_cast<double>(width), static_cast<double>(height)};
  if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
    throw std::runtime_error(error->message);
  }

  std::string png;
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), AppendBytes, &png);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return png;
}

std::string RendererName() {
  // This goes into the cache key of each PNG, so a new library version renders pictures afresh.
  return fmt::format("picture 1, librsvg {}, cairo {}", LIBRSVG_VERSION, cairo_version_string());
}

}  // namespace Content
