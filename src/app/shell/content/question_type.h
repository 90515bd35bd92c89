#pragma once

namespace Vesk {

/// The key of a part's questions, of the recorded answers and of a record's groups.
enum class QuestionType {
  Prediction,
  VocabularyId,
  VocabularyMeaning,
  /// Only a caption: the next three are asked.
  Sequence,
  SequenceFirst,
  SequenceNext,
  SequenceLast,
  LiteralRecall,
  Inferential,
  MainIdea,
  Application,
  Analysis,
  MainCharacter,
  Setting,
  Problem,
  Solution,
  Opinion,
  SupportOpinion,

  WritingIntroduction,
  WritingIntroductionAssemble,
  WritingOpinion,
  WritingOpinionAssemble,
  WritingReason1,
  WritingReason1Assemble,
  WritingReason2,
  WritingReason2Assemble,
  WritingConclusion,
  WritingConclusionAssemble,

  GameIntroduction,
  GameOpinion,
  GameReason,
  GameConclusion,
};

/// The enumerator's name, for the error log.
const char* NameOf(QuestionType type);

}  // namespace Vesk
