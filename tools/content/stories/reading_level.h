#pragma once

#include <string_view>
#include <vector>

#include "content/stories/passage.h"

namespace Content {

/// An estimate, from its spelling, of the syllables in a word in lower case.
int CountSyllables(std::string_view word);

/// The Flesch-Kincaid grade of the passages: the school year that can read them.
double ReadingGrade(const std::vector<Passage>& passages);

}  // namespace Content
