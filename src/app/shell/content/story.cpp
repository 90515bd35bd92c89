/*
 * Sets up a story's titles, cover and list of parts, and answers questions about the part that is
 * currently chosen. Both `Init` forms first record the file and title, then build the parts from
 * paths that contain this title. Later reads go through `CurrentPart` or `CurrentPartPartial`,
 * which ask the selected part to load before handing it out. Page and hint lookups search the
 * loaded pages, and the symbol-free variants are made on copies.
 */
#include "app/shell/content/story.h"

#include <fmt/format.h>

#include "app/shell/content/story_resources.h"
#include "app/shell/content/story_xml.h"
#include "talkingbook/document/paragraph.h"

namespace Vesk {

void Story::Init(Ref<StoryResources> file, std::string name, bool useTextToSpeech) {
  Describe(std::move(file), std::move(name), useTextToSpeech);
  // The folder and the file share the title: "Bear" gives "Bear/Bear.xml".
  Load(_mainTitle, {fmt::format("{0}/{0}.xml", _mainTitle)}, false);
}

void Story::Init(Ref<StoryResources> file, std::string name,
                 const std::vector<std::string>& chapters, bool useTextToSpeech) {
  // Must come first, because the paths below use `_mainTitle` and `Load` passes `_file` on.
  Describe(std::move(file), std::move(name), useTextToSpeech);
  _hasMultiParts = true;
  std::vector<std::string> storyXml;
  for (const std::string& chapter : chapters) {
    // A chapter has its own folder inside the story's: "Bear" with chapter "One" gives
    // "Bear/One/One.xml". The order of `chapters` becomes the order of the parts, and so the
    // meaning of `SetPart`.
    storyXml.push_back(fmt::format("{0}/{1}/{1}.xml", _mainTitle, chapter));
  }
  Load(_mainTitle, storyXml, true);
}

void Story::Describe(Ref<StoryResources> file, std::string name, bool useTextToSpeech) {
  _file = std::move(file);
  _mainTitle = std::move(name);
  _useTextToSpeech = useTextToSpeech;

  const std::string folder =
      ResourceFile::NativePathCombine(StoryResources::TableOfContentsFolder, _mainTitle);
  _icon = Make<SpriteResource>(_file, folder, StoryXml::IconFile);
  _titleSpeech = Make<SpeechResource>(_file, folder, _mainTitle + ".mp3");
}

void Story::Load(const std::string& mainPath, const std::vector<std::string>& storyXml,
                 bool usesSubdirectories) {
  _mainImage = Make<SpriteResource>(_file, mainPath, StoryXml::ImageFile);
  for (const std::string& filename : storyXml) {
    _parts.push_back(Make<StoryPart>(*this, _file, mainPath, filename, usesSubdirectories));
  }
}

// The part is asked to load on every call; the story itself keeps no note of what was loaded.
const Ref<StoryPart>& Story::CurrentPart() const {
  SelectedPart()->Load();
  return SelectedPart();
}

const Ref<StoryPart>& Story::CurrentPartPartial() const {
  SelectedPart()->PartialLoad();
  return SelectedPart();
}

// Looks up with `find`, so asking for an absent type adds no entry to the part's table.
Ref<Question> Story::GetQuestion(QuestionType type) const {
  const QuestionTable& questions = Questions();
  const auto question = questions.find(type);
  return question == questions.end() ? nullptr : question->second;
}

bool Story::HasOpinionQuestions() const {
  return GetQuestion(QuestionType::Opinion) && GetQuestion(QuestionType::SupportOpinion);
}

StoryPage Story::GetPage(int page, bool omitSymbols) const {
  const std::vector<StoryPage>& pages = CurrentPart()->Pages();
  if (page < 0 || page >= std::ssize(pages)) return {};
  return omitSymbols ? RemoveSymbols(pages[page]) : pages[page];
}

// Walks pages, paragraphs and phrases in reading order and stops at the first match. An empty hint
// returns at once; otherwise it would match the first phrase that has no id.
Story::HintPlace Story::FindHint(const std::string& hint) const {
  if (hint.empty()) return {};
  const std::vector<StoryPage>& pages = CurrentPart()->Pages();
  for (int page = 0; page < std::ssize(pages); ++page) {
    for (const Ref<Paragraph>& paragraph : pages[page]) {
      for (const Ref<Phrase>& phrase : paragraph->GetPhrases()) {
        if (phrase->Id() == hint) return {page, paragraph, phrase};
      }
    }
  }
  return {};
}

Ref<Paragraph> Story::RemoveSymbols(const Ref<Paragraph>& paragraph) {
  // `SetIcon` changes a word in place, so the work is done on a clone and the story's own
  // paragraph keeps its pictures.
  const Ref<Paragraph> copy = paragraph->Clone();
  for (const Ref<Phrase>& phrase : copy->GetPhrases()) {
    for (const Ref<Word>& word : phrase->GetWords()) {
      const Ref<TalkingWord> talking = word.As<TalkingWord>();
      if (talking && !talking->Icon().empty()) {
        // Clearing the icon keeps the word and its placement, so the count and order of words stay
        // the same.
        talking->SetIcon("", 0, talking->GetIconPlacement(), false);
      }
    }
  }
  return copy;
}

StoryPage Story::RemoveSymbols(const StoryPage& page) {
  StoryPage copies;
  for (const Ref<Paragraph>& paragraph : page) copies.push_back(RemoveSymbols(paragraph));
  return copies;
}

}  // namespace Vesk
