// The content compiler: turns the text sources of pictures, sounds and stories into the files that
// the program loads.

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

#include "content/art/fonts.h"
#include "content/art/picture_sheets.h"
#include "content/art/plain_files.h"
#include "content/art/scores.h"
#include "content/art/word_lists.h"
#include "content/compiler.h"
#include "content/core/files.h"
#include "content/stories/shelf.h"

namespace Content {
namespace {

namespace fs = std::filesystem;

void AddAllJobs(Compiler& compiler) {
  AddStoriesAndNarrators(compiler);
  AddScores(compiler);
  AddWordLists(compiler);
  AddFonts(compiler);
  AddPictureSheets(compiler);
  AddPlainFiles(compiler);
}

fs::path CacheFolder(const fs::path& outputFolder) {
  const char* shared = std::getenv("VESKORA_CONTENT_CACHE");
  if (shared != nullptr && *shared != '\0') return fs::absolute(shared);
  return outputFolder.parent_path() / "content-cache";
}

bool Compile(const fs::path& sourceFolder, const fs::path& outputFolder) {
  // The builds of all presets share one output folder.
  const FileLock lock(outputFolder / ".lock");
  Compiler compiler(sourceFolder, outputFolder, CacheFolder(outputFolder));
  AddAllJobs(compiler);

  const std::vector<std::string> errors = compiler.jobs.Run(UsableCoreCount());
  for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
  if (!errors.empty()) return false;

  compiler.output.Finish();
  fmt::print("-- content: {} files, {} changed\n", compiler.output.FileCount(),
             compiler.output.ChangedCount());
  return true;
}

}  // namespace
}  // namespace Content

/// Fontconfig links its settings by offsets, which the leak checker takes for lost memory.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so";
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: content_compiler SOURCE_FOLDER OUTPUT_FOLDER\n");
    return EXIT_FAILURE;
  }
  try {
    const bool compiled =
        Content::Compile(std::filesystem::canonical(argv[1]), std::filesystem::absolute(argv[2]));
    return compiled ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
