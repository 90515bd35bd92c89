/*
 * Reads the shelf list and, for each line in it, the "story.txt" of the folder that it names. Each
 * story starts from the shared symbols and lays its own over them. A source that breaks the rules
 * ends the whole reading with an exception, so no partial list is returned.
 */
#include "content/stories/story.h"

#include "content/core/source_text.h"

namespace Content {
namespace {

/// The program takes what follows a full stop for an extension.
const std::string& FolderName(const Outline& line) {
  // Titles pass through here as well as folders, because a title also becomes a folder name: "Mr.
  // Fox" is refused.
  if (line.text.empty() || line.text.find_first_of("./\\") != std::string::npos) {
    throw SourceError(line.where, "this names a folder: leave out full stops and slashes");
  }
  return line.text;
}

Story ReadStory(const std::filesystem::path& folder, const SymbolTable& sharedSymbols,
                bool isShelved) {
  const Outline source = ReadOutline(folder / "story.txt");
  source.Allow({"title", "byline", "narrator", "names", "part", "symbols"});
  const Outline& narrator = source.One("narrator");

  Story story;
  story.folder = folder;
  story.isShelved = isShelved;
  story.name = FolderName(source.One("title"));
  story.title = ParsePassage(source.One("title"));
  story.byline = ParsePassage(source.One("byline"));
  story.narrator = ParseVoice(narrator.text, narrator.where);
  if (const Outline* names = source.Optional("names")) story.names = Split(names->text, ',');
  // Without any "part" line this list stays empty, and the story then counts as a single part and
  // not as a book.
  for (const Outline* part : source.All("part")) story.chapterFolders.push_back(FolderName(*part));
  story.symbols = sharedSymbols;
  if (const Outline* own = source.Optional("symbols")) {
    // A story that is kept for the tests keeps its own pictures in its own group too.
    story.symbols.Add(*own, folder.filename().string(), isShelved ? "" : story.name);
  }
  return story;
}

}  // namespace

std::vector<Story> ReadStories(const std::filesystem::path& folder,
                               const SymbolTable& sharedSymbols) {
  const Outline shelf = ReadOutline(folder / "shelf.txt");
  shelf.Allow({"story", "fixture"});
  std::vector<Story> stories;
  for (const Outline& line : shelf.children) {
    // `Allow` has limited the labels to two, so a line that is not a "story" is a "fixture", which
    // is read alike but not shelved.
    stories.push_back(ReadStory(folder / FolderName(line), sharedSymbols, line.label == "story"));
  }
  return stories;
}

}  // namespace Content
