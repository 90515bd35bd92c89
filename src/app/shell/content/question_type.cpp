/*
 * Turns a question type into the text of its enumerator through one switch, so the names in the
 * log follow the code's spelling.
 */
#include "app/shell/content/question_type.h"

namespace Vesk {

const char* NameOf(QuestionType type) {
// The `#` operator makes a string of the argument: `VESK_NAME(Setting)` becomes a case that
// returns "Setting". A new enumerator needs its own line below.
#define VESK_NAME(name)    \
  case QuestionType::name: \
    return #name

  switch (type) {
    VESK_NAME(Prediction);
    VESK_NAME(VocabularyId);
    VESK_NAME(VocabularyMeaning);
    VESK_NAME(Sequence);
    VESK_NAME(SequenceFirst);
    VESK_NAME(SequenceNext);
    VESK_NAME(SequenceLast);
    VESK_NAME(LiteralRecall);
    VESK_NAME(Inferential);
    VESK_NAME(MainIdea);
    VESK_NAME(Application);
    VESK_NAME(Analysis);
    VESK_NAME(MainCharacter);
    VESK_NAME(Setting);
    VESK_NAME(Problem);
    VESK_NAME(Solution);
    VESK_NAME(Opinion);
    VESK_NAME(SupportOpinion);
    VESK_NAME(WritingIntroduction);
    VESK_NAME(WritingIntroductionAssemble);
    VESK_NAME(WritingOpinion);
    VESK_NAME(WritingOpinionAssemble);
    VESK_NAME(WritingReason1);
    VESK_NAME(WritingReason1Assemble);
    VESK_NAME(WritingReason2);
    VESK_NAME(WritingReason2Assemble);
    VESK_NAME(WritingConclusion);
    VESK_NAME(WritingConclusionAssemble);
    VESK_NAME(GameIntroduction);
    VESK_NAME(GameOpinion);
    VESK_NAME(GameReason);
    VESK_NAME(GameConclusion);
  }
#undef VESK_NAME
  // Reached only by a value that matches no enumerator, such as one cast from an integer.
  return "";
}

}  // namespace Vesk
