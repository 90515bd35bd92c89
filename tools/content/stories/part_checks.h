#pragma once

#include <string>
#include <vector>

#include "content/stories/part.h"
#include "content/stories/text_fit.h"

namespace Content {

/// Throws `SourceError` at the first thing in the part that would not fit its screen or that the
/// program could not use. `names` are the words that keep their capital inside a sentence.
void CheckPart(const Part& part, const std::vector<std::string>& names, const TextFit& fit);

/// Throws `SourceError` when the part is too short, too long or too hard for the shelf.
void CheckLengthAndLevel(const Part& part);

}  // namespace Content
