/*
 * Defines the functions that hand out the app's shared texts and picks captions from them. The
 * list files are expanded through `VESK_TEXT`, one function for each line, and the caption
 * functions below choose among the results by question type or writing page. A text is made when
 * its function is first called, so the order in which the functions are used does not matter.
 */
#include "app/shell/assets/english.h"

#include <stdexcept>

#include "base/version.h"

namespace Vesk::English {

// The static is made at the first call and lives until the program exits, so callers may keep the
// reference. `language` is a bare enumerator name, because the macro puts `LanguageId::` before
// it. The macro must be defined before the lists are included, and the header declares the same
// lists with a macro of its own.
#define VESK_TEXT(name, language, text)                                        \
  const Ref<TextResource>& name() {                                            \
    static const auto shared = Make<TextResource>(LanguageId::language, text); \
    return shared;                                                             \
  }

#include "app/shell/assets/english_texts.inc"

namespace Speech {
#include "app/shell/assets/speech_texts.inc"
}  // namespace Speech

namespace Settings {
#include "app/shell/assets/settings_texts.inc"
}  // namespace Settings

namespace VeskHelpText {
// Written out here and not in a list, so its declaration in the header is kept by hand and must
// match.
VESK_TEXT(ProgramTab, SystemLanguage, "Program options for Veskora")
}  // namespace VeskHelpText

#undef VESK_TEXT

// Starts from the shared `Version` text at every call and returns the result by value, unlike the
// functions that return a reference to a static.
Ref<TextResource> VersionLine() {
  return Version()->ReplaceText("[version]", ProgramVersion());
}

// Built once, at the first call. The reference stays valid afterwards, and the lines keep the
// order given here.
const std::vector<Ref<TextResource>>& Credits() {
  static const std::vector lines{
      Make<TextResource>("Word symbols: OpenMoji (CC BY-SA 4.0)"),
      Make<TextResource>("Pictures and icons: Noto Emoji and Material Icons (Apache 2.0)"),
      Make<TextResource>("Fonts: Andika and Quicksand (SIL OFL 1.1), Open Sans (Apache 2.0)"),
      Make<TextResource>("Voices: Festival with the HTS voice “slt”, and Flite with “rms”"),
      Make<TextResource>("Word lists: SCOWL"),
  };
  return lines;
}

const Ref<TextResource>& GetTypeCaption(QuestionType type) {
  // Has no `default`, so compilers that check switches can point out an enumerator without a case.
  switch (type) {
    case QuestionType::Prediction:
      return Prediction();
    case QuestionType::VocabularyId:
      return VocabularyId();
    case QuestionType::VocabularyMeaning:
      return VocabularyMeaning();
    case QuestionType::Sequence:
      return Sequence();
    case QuestionType::SequenceFirst:
      return Sequence1();
    case QuestionType::SequenceNext:
      return Sequence2();
    case QuestionType::SequenceLast:
      return Sequence3();
    case QuestionType::LiteralRecall:
      return LiteralRecall();
    case QuestionType::Inferential:
      return Inferential();
    case QuestionType::MainIdea:
      return MainIdea();
    case QuestionType::Application:
      return Application();
    case QuestionType::Analysis:
      return Analysis();
    case QuestionType::MainCharacter:
      return MainCharacter();
    case QuestionType::Setting:
      return Setting();
    case QuestionType::Problem:
      return Problem();
    case QuestionType::Solution:
      return Solution();
    // These three types share one caption, so a caption cannot be turned back into its type.
    case QuestionType::Opinion:
    case QuestionType::WritingOpinion:
    case QuestionType::GameOpinion:
      return Opinion();
    case QuestionType::SupportOpinion:
      return SupportOpinion();
    case QuestionType::WritingIntroduction:
      return Topic();
    case QuestionType::WritingIntroductionAssemble:
      return TopicAssemble();
    case QuestionType::WritingOpinionAssemble:
      return OpinionAssemble();
    case QuestionType::WritingReason1:
      return Reason1();
    case QuestionType::WritingReason1Assemble:
      return Reason1Assemble();
    case QuestionType::WritingReason2:
      return Reason2();
    case QuestionType::WritingReason2Assemble:
      return Reason2Assemble();
    case QuestionType::WritingConclusion:
    case QuestionType::GameConclusion:
      return Conclusion();
    case QuestionType::WritingConclusionAssemble:
      return ConclusionAssemble();
    case QuestionType::GameIntroduction:
      return Introduction();
    case QuestionType::GameReason:
      return Reason();
  }
  // Reached by a value outside the cases, such as a number cast to the enumeration. A reference
  // must be returned, so there is no empty result to fall back on.
  throw std::logic_error("Missing QuestionType caption!");
}

// Returns by value because the empty result has no shared object behind it, and a reference to it
// would dangle.
Ref<TextResource> GetWritingCaption(WritingPages page) {
  switch (page) {
    case WritingPages::Topic:
      return Topic();
    case WritingPages::Opinion:
      return Opinion();
    case WritingPages::Reason1:
      return Reason1();
    case WritingPages::Reason2:
      return Reason2();
    case WritingPages::Conclusion:
      return Conclusion();
    default:
      return nullptr;
  }
}

}  // namespace Vesk::English
