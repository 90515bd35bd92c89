#pragma once

#include "content/compiler.h"

namespace Content {

/// Adds the job that makes the keyboard's lists of 3,000 and 10,000 lines. Each has a section for
/// every letter, opened by its capital alone on a line, with the commonest words first.
///
/// The words of "words/everyday.txt" lead, in their order; the system's dictionary supplies the
/// rest, by how common they are and then by length. "words/unfit.txt" names what stays out.
void AddWordLists(Compiler& compiler);

}  // namespace Content
