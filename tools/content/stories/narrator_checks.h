#pragma once

#include "content/stories/outline.h"
#include "content/stories/text_fit.h"

namespace Content {

// Each of these throws `SourceError` when a narrator's source lacks something that the program
// asks for, or holds something that would not fit its screen.

void CheckQuestionPrompts(const Outline& source);
void CheckExamples(const Outline& source, const TextFit& fit);
void CheckPreTeachLesson(const Outline& source);
void CheckWritingPrompts(const Outline& source, const TextFit& fit);

}  // namespace Content
