#pragma once

#include "app/shell/content/content_reader.h"
#include "app/shell/content/story_part.h"

/// Reads the text of a story part.
namespace Vesk::StoryBody {

/// Gives the paragraphs their look, in the document, and appends them to `pages`: three to a page
/// at most. When a paragraph throws, the pages before it stay.
void ReadPages(pugi::xml_node body, const ContentReader& reader, std::vector<StoryPage>& pages);

/// The page numbers in a `preview` attribute. Faults are logged under `title`, and guessed past.
std::vector<int> ReadPreview(const std::string& preview, const std::string& title);

}  // namespace Vesk::StoryBody
