#pragma once

#include <pugixml.hpp>
#include <string>

#include "content/core/xml_source.h"
#include "content/media/picture_library.h"

namespace Content {

/// A finished SVG document that refers to nothing outside itself.
struct Drawing {
  std::string svg;
  int width = 0;  ///< In plain pixels, which are layout units.
  int height = 0;
};

/// Makes a drawing of an `<svg>` element of `source`.
///  - Its size is its `width` and `height`, or else that of its `viewBox`.
///  - `<use href="noto:red-apple" x y width height/>` nests a picture of the library, fitted and
///    centred in that box. Other attributes (`fill`, `opacity`, `transform`) apply to it.
///  - An element that stands in a sheet of pictures shares the sheet's `<defs>` and `<style>`.
/// Throws `SourceError` for a missing size, an unknown picture or a link to an unknown id.
Drawing ComposeDrawing(const XmlSource& source, pugi::xml_node element, PictureLibrary& library);

/// The drawing as a PNG file with `density` pixels to the unit.
std::string RenderPng(const Drawing& drawing, int density);

/// Names the renderer and its version, for cache keys.
std::string RendererName();

}  // namespace Content
