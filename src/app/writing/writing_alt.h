#pragma once

#include <string>
#include <vector>

#include "talkingbook/talking_view.h"

namespace Quendry {
class Paragraph;
class Phrase;
}  // namespace Quendry

namespace Vesk {

class SoundChain;

/// What the pop-ups say.
struct WritingInstruction {
  Ref<Paragraph> Topic;
  /// The choices of the topic pop-up, whose ids are those of the topics.
  Ref<Paragraph> TopicIdea;
  Ref<Paragraph> TopicSetting;
  Ref<Paragraph> TopicCharacter;
  Ref<Paragraph> Intro;
  Ref<Paragraph> WrongIntro;
  Ref<Paragraph> WrongOpinion;
  /// After a wrong conclusion.
  Ref<Paragraph> WrongStory;
  Ref<Paragraph> WrongReason;
  Ref<Paragraph> StillThink1;
  Ref<Paragraph> StillThink2;
  Ref<Paragraph> StillThinkYes;
  Ref<Paragraph> StillThinkNo1;
  Ref<Paragraph> StillThinkNo2;
  Ref<Paragraph> TryAgain;
  Ref<Paragraph> Opinion;
  Ref<Paragraph> Reason1;
  Ref<Paragraph> Reason2;
  Ref<Paragraph> Conclusion;
};

/// The directions of the sentence pages and the praises. A model paragraph of the game has only
/// `Introduction` to `Conclusion`, which then are its sentences.
struct WritingAssembly {
  Ref<Paragraph> TopicIdea;
  Ref<Paragraph> TopicSetting;
  Ref<Paragraph> TopicCharacter;
  /// The line under one of those three.
  Ref<Paragraph> Topic;
  Ref<Paragraph> Introduction;
  Ref<Paragraph> Opinion;
  Ref<Paragraph> Reason1;
  Ref<Paragraph> Reason2;
  Ref<Paragraph> Conclusion;
  /// These five follow a valid choice.
  Ref<Paragraph> IntroductionPraise;
  Ref<Paragraph> OpinionPraise;
  Ref<Paragraph> Reason1Praise;
  Ref<Paragraph> Reason2Praise;
  Ref<Paragraph> ConclusionPraise;
  /// After a right sentence.
  Ref<Paragraph> WritingPraise;
  /// After the whole text.
  Ref<Paragraph> Praise;
};

/// Sample sentences of each kind.
struct WritingExamples {
  std::vector<Ref<Phrase>> Introduction;
  std::vector<Ref<Phrase>> Opinion;
  std::vector<Ref<Phrase>> Reason;
  std::vector<Ref<Phrase>> Conclusion;
  /// The conclusions without their two words of lead-in.
  std::vector<Ref<Phrase>> ConclusionDistractors;
};

/// One question of the game.
struct WritingActivity {
  Ref<Paragraph> Instruction;
  Ref<Paragraph> Question;
  Ref<Paragraph> PosFeedback;
};

struct WritingActivities {
  WritingActivity Introduction;
  WritingActivity Opinion;
  WritingActivity Reason;
  WritingActivity Conclusion;
};

/// What the narrator says in the writing activities, whatever the story, and the unseen view that
/// says it. Whatever her file lacks is empty.
class WritingAlt : public TalkingView {
 public:
  /// Reads the whole file.
  void Init(View& owner);

  const std::vector<Ref<Paragraph>>& DistractorsShort() const { return _distractorsShort; }
  const std::vector<Ref<Paragraph>>& DistractorsLong() const { return _distractorsLong; }
  const WritingInstruction& Instruction() const { return _instruction; }
  const WritingAssembly& Assembly() const { return _assembly; }
  const WritingExamples& Examples() const { return _examples; }
  const WritingActivities& Activities() const { return _activities; }
  /// The model paragraphs.
  const std::vector<WritingAssembly>& Tallowmere() const { return _tallowmere; }

  /// Each is drawn anew, and is empty when there is none to draw.
  Ref<Paragraph> GetRandomDistractorShort() const;
  Ref<Paragraph> GetRandomDistractorLong() const;
  Ref<Paragraph> GetRandomConclusionDistractor() const;

  /// Whether the word is a name, which keeps its capital inside a sentence.
  bool KeepsCapital(const std::string& word) const;

  /// A sound of one of her paragraphs, not yet playing; empty without one.
  Ref<Sound> MakeSound(const Ref<Paragraph>& line);
  /// Has `voice` play such a sound. `finish` is queued at its end, or at once when there is none.
  void Say(SoundChain& voice, const Ref<Paragraph>& line, const CommandInfo& finish = {});

  /// Passes the end of a text on to the screen or pop-up that shows it.
  void StartNextSound(const Ref<TalkingText>& caption) override;

 private:
  std::vector<Ref<Paragraph>> _distractorsShort;
  std::vector<Ref<Paragraph>> _distractorsLong;
  WritingInstruction _instruction;
  WritingAssembly _assembly;
  WritingExamples _examples;
  WritingActivities _activities;
  std::vector<WritingAssembly> _tallowmere;
  std::vector<std::string> _names;
  std::string _actor;
};

}  // namespace Vesk
