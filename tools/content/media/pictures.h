#pragma once

#include <string>
#include <string_view>

#include "content/compiler.h"
#include "content/media/drawing.h"

namespace Content {

/// Renders a drawing, or takes it from the cache, and writes it as `asset` (a ".png") with its
/// twin of double density. Like the functions below, it works at once: call it from a job.
void WritePicture(Compiler& compiler, const Asset& asset, const Drawing& drawing);

/// Writes the SVG document `svg`, which stands at `where`, as `ComposeDrawing` reads it.
void WriteSvgPicture(Compiler& compiler, const Asset& asset, std::string svg,
                     const SourceLocation& where);

/// Writes an SVG file that has only a `viewBox` so that it fills the given size, cutting off what
/// sticks out.
void WriteScene(Compiler& compiler, const Asset& asset, const std::filesystem::path& file,
                int width, int height);

/// Writes one picture of the library ("openmoji:red-apple"), fitted to the given size.
void WriteLibraryPicture(Compiler& compiler, const Asset& asset, std::string_view name, int width,
                         int height, const SourceLocation& where);

}  // namespace Content
