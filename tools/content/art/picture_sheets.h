#pragma once

#include "content/compiler.h"

namespace Content {

/// Adds a job for every picture of every sheet below "art/".
///
/// A sheet is an SVG file whose root names the built-in folder of its pictures in `data-folder`.
/// Each `<svg>` child of the root is one picture, named by its `id`. It is nine-sliced if it has
/// `data-slice`: one border for all sides, or "left top right bottom".
void AddPictureSheets(Compiler& compiler);

}  // namespace Content
