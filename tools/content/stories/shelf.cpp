/*
 * Turns the story sources into compile jobs. A first job reads all the stories, because the
 * narrators need the names from every one of them, and then adds a job for each part and one for
 * each cover. A part is parsed and checked before its pictures and files are written. The jobs
 * share one studio through a shared pointer, which keeps it alive for as long as a job holds it.
 */
#include "content/stories/shelf.h"

#include <fmt/core.h>

#include <set>

#include "content/media/pictures.h"
#include "content/stories/narrators.h"
#include "content/stories/part_checks.h"
#include "content/stories/part_files.h"
#include "content/stories/reading_level.h"

namespace Content {
namespace {

namespace fs = std::filesystem;

constexpr int CoverWidth = 195;
constexpr int CoverHeight = 174;
constexpr int PictureWidth = 298;
constexpr int PictureHeight = 270;
constexpr int ChapterIconSize = 53;
constexpr std::string_view ShelfGroup = "Table of Contents";

void WriteCover(Studio& studio, const Story& story) {
  const auto shelfFile = [&](std::string group, std::string_view name) {
    return StoryAsset(std::move(group), fmt::format("{}/{}/{}", ShelfGroup, story.name, name));
  };
  // A story that is not shelved has its cover and spoken title in its own group; the path is the
  // same in either case.
  const std::string shelfGroup(story.isShelved ? ShelfGroup : story.name);
  const fs::path cover = story.folder / "cover.svg";
  WriteScene(studio.compiler, shelfFile(shelfGroup, "icon.png"), cover, CoverWidth, CoverHeight);
  // The program asks for a story's content by its cover.
  WriteScene(studio.compiler, shelfFile(story.name, "icon.png"), cover, CoverWidth, CoverHeight);
  WriteScene(studio.compiler, StoryAsset(story.name, story.name + "/image.png"), cover,
             PictureWidth, PictureHeight);
  studio.WriteSpeech(story.narrator,
                     {{shelfFile(shelfGroup, story.name + ".mp3"), SpokenText(story.title) + '.'}});
}

void WriteChapterPictures(Compiler& compiler, const PartFiles& files, const Outline& source) {
  const Outline& icon = source.One("icon");
  WriteLibraryPicture(compiler, files.File("icon.png"), PictureName(icon.text), ChapterIconSize,
                      ChapterIconSize, icon.where);
  // The drawing has the path of the chapter's text with another extension: "part-2.txt" goes with
  // "part-2.svg".
  WriteScene(compiler, files.File("image.png"),
             fs::path(source.where.file).replace_extension(".svg"), PictureWidth, PictureHeight);
}

void WritePart(Studio& studio, const Story& story, size_t index, const Outline& source) {
  // A chapter of a book has one title of its own; the single part of any other story has none.
  source.Exactly(story.IsBook() ? 1 : 0, "title");
  if (story.isShelved) source.Exactly(0, "questions");
  Part part = ParsePart(source, story.symbols);
  CheckPart(part, story.names, studio.fit);
  if (story.isShelved) CheckLengthAndLevel(part);
  // The grade must be taken before `part` is moved into the files below. `index` counts from 0,
  // but messages and file names count from 1.
  fmt::print("-- reading grade {:.1f}: {}, part {}\n", ReadingGrade(part.Body()), story.name,
             index + 1);

  const PartFiles files(studio, story, index);
  if (story.IsBook()) WriteChapterPictures(studio.compiler, files, source);
  files.Write(std::move(part), source.Optional("questions"));
}

void AddStory(const std::shared_ptr<Studio>& studio, const std::shared_ptr<const Story>& story) {
  Jobs& jobs = studio->compiler.jobs;
  // The shelf never shows the others: they are there for the tests of screens that no shelved
  // story opens.
  if (!story->isShelved) studio->compiler.output.KeepForTests(story->name);
  for (size_t index = 0; index < story->PartCount(); ++index) {
    const fs::path file = story->folder / fmt::format("part-{}.txt", index + 1);
    // The job may run after this function returns, so it holds copies of the pointers, the index
    // and the path.
    jobs.Add({file}, [=] { WritePart(*studio, *story, index, ReadOutline(file)); });
  }
  jobs.Add({story->folder / "story.txt"}, [=] { WriteCover(*studio, *story); });
}

std::vector<std::string> NamesOf(const std::vector<Story>& stories) {
  // "I" is in the result even if no story lists it; the set sorts the names and drops those that
  // stories share.
  std::set<std::string> names = {"I"};
  for (const Story& story : stories) names.insert(story.names.begin(), story.names.end());
  return {names.begin(), names.end()};
}

}  // namespace

void AddStoriesAndNarrators(Compiler& compiler) {
  const fs::path folder = compiler.sources / "stories";
  // `compiler` is held by reference and must outlive the job, while the local `folder` is copied.
  compiler.jobs.Add({folder}, [&compiler, folder] {
    const auto studio = std::make_shared<Studio>(compiler);
    const std::vector<Story> stories = ReadStories(folder, studio->symbols);
    AddNarrators(studio, NamesOf(stories));
    for (const Story& story : stories) AddStory(studio, std::make_shared<const Story>(story));
    studio->WriteSpacers();
  });
}

}  // namespace Content
