/*
 * Builds a multiple-choice question about a glossary word. Each candidate entry becomes a choice
 * of word and picture, and the candidate that is the asked entry becomes the answer. The intro
 * decides the text: with one, it is a copy of the entry's definition; without one, a "Touch ___"
 * prompt whose gap is spoken as the word. Init stores the entry first, sorts the choices against
 * it, and hands the parts to Create last.
 */
#include "app/reading/questions/vocab_question.h"

#include "app/shell/content/story.h"
#include "talkingbook/document/glossary.h"

namespace Vesk {
namespace {

constexpr double PictureScale = 1.25;
constexpr double TouchSpacing = 1.5;

Ref<Paragraph> MakeChoice(const GlossaryEntry& entry, const Ref<Vocabulary>& vocabulary,
                          const std::string& actor, bool ignoreTimeCode) {
  pugi::xml_document document;
  const pugi::xml_node markup = Story::CreateIconPhrase(document, entry.Icon(), /*endSpacer=*/false,
                                                        PictureScale, entry.Key(), /*center=*/true);
  const auto phrase = Make<Phrase>(markup, vocabulary, actor, ignoreTimeCode);
  return Make<Paragraph>(entry.Key(), std::vector{phrase}, std::string());
}

Ref<Word> MakeSpokenWord(std::string_view text, Ref<SoundResource> recording) {
  const auto word = Make<Word>(text, /*italic=*/false, /*bold=*/false);
  word->SetVocabulary(std::move(recording));
  return word;
}

/// "Touch ___", where the gap is spoken as the word.
Ref<Paragraph> MakeTouchPrompt(const GlossaryEntry& entry, Vocabulary& vocabulary) {
  // The one id names the recording of the first word, the phrase and the paragraph.
  const std::string id = "touch";
  std::vector words{MakeSpokenWord("Touch", vocabulary.GetSound(id)),
                    MakeSpokenWord("___", vocabulary.GetSound(entry.Actor(), entry.Key()))};
  const auto phrase = Make<Phrase>(id, std::nullopt, std::move(words), /*line=*/true, TouchSpacing,
                                   /*indent=*/true);
  return Make<Paragraph>(id, std::vector{phrase}, std::string());
}

}  // namespace

void VocabQuestion::Init(Ref<GlossaryEntry> entry, Ref<Paragraph> intro,
                         const Ref<Vocabulary>& vocabulary,
                         const std::vector<Ref<GlossaryEntry>>& choices, bool ignoreTimeCode) {
  Question::Init();
  _entry = std::move(entry);
  _intro = std::move(intro);

  Ref<Paragraph> answer;
  std::vector<Ref<Paragraph>> wrong;
  for (const Ref<GlossaryEntry>& candidate : choices) {
    // The parameter entry was moved from above, so only _entry may be used here. Wrong choices
    // also get the actor of the right entry, not their own.
    const Ref<Paragraph> choice =
        MakeChoice(*candidate, vocabulary, _entry->Actor(), ignoreTimeCode);
    if (candidate == _entry) {
      // The asked entry has to be among the choices, or answer is still empty when it reaches
      // Create.
      answer = choice;
    } else {
      wrong.push_back(choice);
    }
  }

  // The question is made bold, which must not reach the glossary's own definition.
  const Ref<Paragraph> text =
      _intro ? _entry->Definition()->Clone() : MakeTouchPrompt(*_entry, *vocabulary);
  Create(text, answer, std::move(wrong), _entry->Actor());
}

}  // namespace Vesk
