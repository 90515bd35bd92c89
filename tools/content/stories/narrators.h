#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/stories/studio.h"

namespace Content {

/// Adds the jobs for all that the narrators say whatever the story: lessons, prompts and phrases.
/// `names` are the words of the stories that keep their capital inside a sentence.
void AddNarrators(const std::shared_ptr<Studio>& studio, std::vector<std::string> names);

}  // namespace Content
