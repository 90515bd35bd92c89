#pragma once

#include <string>
#include <vector>

#include "app/shell/content/story_part.h"
#include "resources/sound_resource.h"
#include "resources/sprite_resource.h"

namespace Quendry {
class Phrase;
}

namespace Vesk {

/// A book of the shelf, with the part that the student has chosen. Screens read that part through
/// the story, which starts its loading when that is needed; once the title page has been shown,
/// every answer is there at once.
class Story : public Object {
 public:
  /// A story of one part. Nothing is fetched by either form.
  void Init(Ref<StoryResources> file, std::string name, bool useTextToSpeech);
  /// A book with one part for each chapter folder.
  void Init(Ref<StoryResources> file, std::string name, const std::vector<std::string>& chapters,
            bool useTextToSpeech);

  const Ref<StoryResources>& File() const { return _file; }
  const std::string& MainTitle() const { return _mainTitle; }
  const Ref<SpriteResource>& MainImage() const { return _mainImage; }
  /// The cover.
  const Ref<SpriteResource>& Icon() const { return _icon; }
  const Ref<SpeechResource>& TitleSpeech() const { return _titleSpeech; }
  bool HasMultiParts() const { return _hasMultiParts; }
  /// It has no recordings, and its time codes are ignored.
  bool UseTextToSpeech() const { return _useTextToSpeech; }
  /// The name of the glossary file in each part's folder.
  virtual std::string GlossaryFile() const { return "glossary.xml"; }

  const std::vector<Ref<StoryPart>>& Parts() const { return _parts; }
  int Part() const { return _part; }
  void SetPart(int part) { _part = part; }
  /// These start the full and the partial load. Both throw when `Part` is no index of `Parts`.
  const Ref<StoryPart>& CurrentPart() const;
  const Ref<StoryPart>& CurrentPartPartial() const;

  // The chosen part: see `StoryPart`.

  const std::string& Title() const { return SelectedPart()->Title(); }
  const Ref<SpriteResource>& Image() const { return SelectedPart()->Image(); }
  const Ref<Glossary>& GetGlossary() const { return SelectedPart()->GetGlossary(); }
  const Ref<SoundResource>& Audio() const { return CurrentPartPartial()->Audio(); }
  const Ref<Paragraph>& Caption() const { return CurrentPartPartial()->Caption(); }
  const Ref<Paragraph>& ByLine() const { return CurrentPartPartial()->ByLine(); }
  const Ref<Paragraph>& PartSubCaption() const { return CurrentPartPartial()->PartSubCaption(); }
  const std::string& ActivityActor() const { return CurrentPartPartial()->ActivityActor(); }
  int PageCount() const { return CurrentPart()->PageCount(); }
  const std::vector<int>& PreviewPages() const { return CurrentPart()->PreviewPages(); }
  const QuestionTable& Questions() const { return CurrentPart()->Questions(); }
  /// Empty when the part does not ask it.
  Ref<Question> GetQuestion(QuestionType type) const;
  /// Whether it asks both for an opinion and for its support.
  bool HasOpinionQuestions() const;

  /// Counted from 0, and empty for a page that does not exist. Without symbols it is a copy.
  StoryPage GetPage(int page, bool omitSymbols) const;

  /// Where the pages first have a phrase with this id: -1 or empty when they have none.
  int GetHintPage(const std::string& hint) const { return FindHint(hint).Page; }
  Ref<Paragraph> GetHintParagraph(const std::string& hint) const { return FindHint(hint).Holder; }
  Ref<Phrase> GetHintPhrase(const std::string& hint) const { return FindHint(hint).Found; }

  /// Copies without picture symbols.
  static Ref<Paragraph> RemoveSymbols(const Ref<Paragraph>& paragraph);
  static StoryPage RemoveSymbols(const StoryPage& page);

  /// Puts a picture before the words of a `phrase` element, as hidden words that take no time.
  static void InsertIconToPhrase(pugi::xml_node phrase, const std::string& icon, bool center,
                                 double iconScale, bool endSpacer);
  /// Appends to `parent` a `phrase` of a picture and the term, if there is one, and returns it.
  static pugi::xml_node CreateIconPhrase(pugi::xml_node parent, const std::string& icon,
                                         bool endSpacer, double iconScale, const std::string& term,
                                         bool center);

 private:
  struct HintPlace {
    int Page = -1;
    Ref<Paragraph> Holder;
    Ref<Phrase> Found;
  };

  void Describe(Ref<StoryResources> file, std::string name, bool useTextToSpeech);
  void Load(const std::string& mainPath, const std::vector<std::string>& storyXml,
            bool usesSubdirectories);
  const Ref<StoryPart>& SelectedPart() const { return _parts.at(_part); }
  HintPlace FindHint(const std::string& hint) const;

  Ref<StoryResources> _file;
  std::string _mainTitle;
  Ref<SpriteResource> _mainImage;
  Ref<SpriteResource> _icon;
  Ref<SpeechResource> _titleSpeech;
  std::vector<Ref<StoryPart>> _parts;
  int _part = 0;
  bool _hasMultiParts = false;
  bool _useTextToSpeech = false;
};

}  // namespace Vesk
