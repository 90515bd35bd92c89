#pragma once

#include <string>
#include <vector>

#include "app/shell/content/story_activities.h"
#include "base/routine.h"
#include "base/xml.h"

namespace Quendry {
class Glossary;
class Paragraph;
class SoundResource;
class SpriteResource;
}  // namespace Quendry

namespace Vesk {

class Story;
class StoryResources;

/// The paragraphs of one page.
using StoryPage = std::vector<Ref<Paragraph>>;

/// What a student reads at one sitting: some chapters of a book, or the whole of a short story.
///
/// It is read from its XML file in two steps. `PartialLoad` fetches the file and takes what the
/// title page shows; `Load` takes the pages and the questions. Faults of the content are logged,
/// and whatever is missing is empty. Paragraphs and questions are shared by every later run and
/// student: change copies only.
class StoryPart : public Object {
 public:
  /// With `isTree` the part has a folder and pictures of its own, beside `filename`; otherwise it
  /// has the story's, in `path`.
  void Init(Story& story, Ref<StoryResources> resources, const std::string& path,
            std::string filename, bool isTree);

  /// Both return at once, and start nothing that is running or has succeeded. Await the handle to
  /// wait for the end, which also comes when the file is missing or is no story.
  RoutineHandle PartialLoad();
  /// Ends within the call after a partial load.
  RoutineHandle Load();
  bool IsPartialLoaded() const { return _isLoaded || _xml; }
  bool IsLoaded() const { return _isLoaded; }

  /// The file's name: that of the chapter folder, or of the story.
  const std::string& Title() const { return _title; }
  /// The folder of its files.
  const std::string& Path() const { return _path; }
  const Ref<SpriteResource>& Image() const { return _image; }
  /// Empty for the only part of a story.
  const Ref<SpriteResource>& Icon() const { return _icon; }
  /// Made on first use, and loaded over the next frames.
  const Ref<Glossary>& GetGlossary();

  // After the partial load

  const std::string& Id() const { return _id; }
  const std::string& Actor() const { return _actor; }
  /// Who reads the questions; empty without any.
  const std::string& ActivityActor() const { return _activityActor; }
  /// The narration; empty for a story that is read by speech synthesis.
  const Ref<SoundResource>& Audio() const { return _audio; }
  const Ref<Paragraph>& Caption() const { return _caption; }
  const Ref<Paragraph>& PartSubCaption() const { return _partSubCaption; }
  const Ref<Paragraph>& ByLine() const { return _byLine; }

  // After the full load

  const std::vector<StoryPage>& Pages() const { return _pages; }
  /// Stays 0 when the load was cut short.
  int PageCount() const { return _pageCount; }
  /// Counted from 1, and not checked against `PageCount`.
  const std::vector<int>& PreviewPages() const { return _previewPages; }
  const QuestionTable& Questions() const { return _activities.Questions; }
  /// The story's own praise for a right answer; empty when it has none for the type.
  Ref<SoundResource> CorrectAccolade(QuestionType type) const;
  /// The story's own words for "You predicted..." and for the question that checks it.
  const Ref<Paragraph>& AltPredicted() const { return _activities.AltPredicted; }
  const Ref<Paragraph>& AltQuestion() const { return _activities.AltQuestion; }

 private:
  /// Empty, and logged, unless the file holds a story.
  RoutineOf<XmlDocument> Fetch();
  Routine RunPartialLoad();
  Routine RunLoad();
  ContentReader Reader() const;
  void ReadOpening(pugi::xml_node root);
  void ReadOpener(pugi::xml_node opener);
  void LogMissingOpening(pugi::xml_node root) const;
  void ReadContent(pugi::xml_node root);

  Weak<Story> _story;
  Ref<StoryResources> _resources;
  std::string _filename;
  std::string _path;
  std::string _title;
  Ref<SpriteResource> _image;
  Ref<SpriteResource> _icon;
  Ref<Glossary> _glossary;

  /// Held between the two loads.
  XmlDocument _xml;
  RoutineHandle _partialLoad;
  RoutineHandle _load;
  bool _isLoaded = false;

  std::string _id;
  std::string _actor;
  std::string _activityActor;
  Ref<SoundResource> _audio;
  Ref<Paragraph> _caption;
  Ref<Paragraph> _partSubCaption;
  Ref<Paragraph> _byLine;

  std::vector<StoryPage> _pages;
  int _pageCount = 0;
  std::vector<int> _previewPages;
  StoryActivities _activities;
};

}  // namespace Vesk
