/*
 * Loads one story part from its XML file and keeps what it reads in the fields. The partial load
 * fetches the document, reads the opening and parks the document in `_xml`; the full load takes it
 * from there, or fetches it and reads the opening itself, and goes on to the pages and questions.
 * The handles of both coroutines are stored, so calls made during a run share it. `Init` has to
 * come first, as the loads go through `_resources` and `_story`.
 */
#include "app/shell/content/story_part.h"

#include <filesystem>
#include <utility>

#include "app/shell/assets/vesk_resources.h"
#include "app/shell/content/story.h"
#include "app/shell/content/story_body.h"
#include "app/shell/content/story_resources.h"
#include "app/shell/content/story_xml.h"
#include "frame/logs/error.h"
#include "frame/utils/xml_utils.h"
#include "frame/window/window.h"
#include "talkingbook/document/glossary.h"

namespace Vesk {
namespace {

constexpr const char* AccoladeFolder = "correct";

}  // namespace

void StoryPart::Init(Story& story, Ref<StoryResources> resources, const std::string& path,
                     std::string filename, bool isTree) {
  _story = &story;
  _resources = std::move(resources);
  _filename = std::move(filename);
  const std::filesystem::path file(_filename);
  // In a tree, the file `a/b/c.xml` gives the title `c` and the folder `a/b`, and `path` is not
  // used.
  _title = file.stem();
  _path = isTree ? file.parent_path().string() : path;
  _image =
      isTree ? Make<SpriteResource>(_resources, _path, StoryXml::ImageFile) : story.MainImage();
  if (isTree) _icon = Make<SpriteResource>(_resources, _path, StoryXml::IconFile);
}

RoutineHandle StoryPart::PartialLoad() {
  if (!IsPartialLoaded() && !_partialLoad.IsRunning()) {
    _partialLoad = Window::RunCoroutine(RunPartialLoad());
  }
  return _partialLoad;
}

RoutineHandle StoryPart::Load() {
  if (!_isLoaded && !_load.IsRunning()) _load = Window::RunCoroutine(RunLoad());
  return _load;
}

const Ref<Glossary>& StoryPart::GetGlossary() {
  if (!_glossary) {
    // The glossary is made with the vocabulary held at the first call, and is not made anew when
    // `_resources` gets another.
    _glossary =
        Make<Glossary>(_resources, _path, _story->GlossaryFile(), _resources->GetVocabulary(),
                       VeskResources::Fonts::Glossary(), _story->UseTextToSpeech());
  }
  return _glossary;
}

Ref<SoundResource> StoryPart::CorrectAccolade(QuestionType type) const {
  const std::optional<std::string> name = StoryActivities::AccoladeName(type);
  if (!name) return nullptr;
  const auto praise =
      Make<SoundResource>(_resources, ResourceFile::NativePathCombine(_path, AccoladeFolder),
                          *name + ".mp3", SoundType::Speech);
  // A recording that is not among the resources gives null, just like a type without a name, so
  // callers have one case to check.
  return _resources->VerifyResourceExists(*praise) ? praise : nullptr;
}

RoutineOf<XmlDocument> StoryPart::Fetch() {
  return FetchContent(Make<XmlResource>(_resources, "", _filename), StoryXml::Story);
}

Routine StoryPart::RunPartialLoad() {
  const XmlDocument document = co_await Fetch();
  // A full load may have ended during the fetch. It has read the opening already, and nothing
  // would take the document out of `_xml` any more.
  if (!document || _isLoaded) co_return;
  ReadOpening(document->document_element());
  // Stored last, so that the part does not count as partially loaded when reading the opening
  // throws.
  _xml = document;
}

Routine StoryPart::RunLoad() {
  XmlDocument document = std::exchange(_xml, nullptr);
  // A document left by the partial load means that the opening has been read. It also spares the
  // fetch, the one place where this routine waits.
  const bool hasOpening = static_cast<bool>(document);
  if (!document) document = co_await Fetch();
  // `_isLoaded` stays false here, so a later `Load` tries the file again.
  if (!document) co_return;

  const pugi::xml_node root = document->document_element();
  try {
    if (!hasOpening) {
      LogMissingOpening(root);
      ReadOpening(root);
    }
    ReadContent(root);
  } catch (const std::exception& failure) {
    Error::WriteLine("Story({})", _title);
    Error::WriteLine(failure);
  }
  // Emptied once more, because a partial load that ended during the fetch above may have filled
  // it. A part whose content threw also counts as loaded, and is not read again.
  _xml.Reset();
  _isLoaded = true;
}

ContentReader StoryPart::Reader() const {
  return {_resources->GetVocabulary(), _actor, _story->UseTextToSpeech()};
}

void StoryPart::ReadOpening(pugi::xml_node root) {
  _id = XmlUtils::GetAttribute(root, StoryXml::Id);
  // Has to be set before `ReadOpener` and the activities below, since `Reader` starts from this
  // actor.
  _actor = XmlUtils::GetAttribute(root, StoryXml::Actor);
  const std::string recording = XmlUtils::GetAttribute(root, StoryXml::AudioSource);
  if (!recording.empty() && !_story->UseTextToSpeech()) {
    _audio = Make<SoundResource>(_resources, _path, recording, SoundType::Speech);
  }

  ReadOpener(root.child(StoryXml::Opener));
  if (const pugi::xml_node activities = root.child(StoryXml::Activities)) {
    _activityActor = Reader().For(activities).Actor;
  }
}

void StoryPart::ReadOpener(pugi::xml_node opener) {
  const ContentReader reader = Reader().For(opener);
  // Without an opener the node is null and has no children, so the captions stay empty. Of two
  // paragraphs with the same style, the later one wins.
  for (const pugi::xml_node paragraph : opener.children(StoryXml::P)) {
    const std::string style = XmlUtils::GetAttribute(paragraph, StoryXml::Style);
    if (style == StoryXml::StyleTitle) _caption = reader.Read(paragraph);
    if (style == StoryXml::StyleByLine) _byLine = reader.Read(paragraph);
    if (style == StoryXml::StylePartTitle) _partSubCaption = reader.Read(paragraph);
  }
}

void StoryPart::LogMissingOpening(pugi::xml_node root) const {
  if (XmlUtils::GetAttribute(root, StoryXml::AudioSource).empty() && !_story->UseTextToSpeech()) {
    Error::WriteLine("Story({})", _story->MainTitle());
    Error::WriteLine("Missing audio: ");
  }
  if (!root.child(StoryXml::Opener)) Error::WriteLine("No ePubOpener: " + _title);
}

void StoryPart::ReadContent(pugi::xml_node root) {
  _previewPages = StoryBody::ReadPreview(XmlUtils::GetAttribute(root, StoryXml::Preview), _title);

  if (const pugi::xml_node body = root.child(StoryXml::Body)) {
    StoryBody::ReadPages(body, Reader().For(body), _pages);
  } else {
    Error::WriteLine("body elements != 1: " + _title);
  }

  if (const pugi::xml_node activities = root.child(StoryXml::Activities)) {
    _activities.Read(activities, Reader().For(activities));
  }
  // Set last: when the questions throw, `_pages` is filled but the count is still 0.
  _pageCount = static_cast<int>(_pages.size());
}

}  // namespace Vesk
