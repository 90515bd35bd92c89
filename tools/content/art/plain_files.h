#pragma once

#include "content/compiler.h"

namespace Content {

/// Adds jobs that copy the files below "builtin/", which need no compiling, to the same paths
/// among the built-in resources. An XML file must be well-formed.
void AddPlainFiles(Compiler& compiler);

}  // namespace Content
