#pragma once

#include "content/compiler.h"

namespace Content {

/// Adds the jobs for the stories and the narrators: texts, speech, symbols, covers and pictures.
void AddStoriesAndNarrators(Compiler& compiler);

}  // namespace Content
