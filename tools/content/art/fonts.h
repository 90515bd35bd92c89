#pragma once

#include "content/compiler.h"

namespace Content {

/// Adds jobs for the faces that "fonts/faces.txt" takes from the system's font packages, and for
/// the picture font whose pictures "fonts/emoji.txt" lists.
void AddFonts(Compiler& compiler);

}  // namespace Content
