#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "talkingbook/talking_view.h"

namespace Quendry {
class Paragraph;
}

namespace Vesk {

class VeskWindow;

/// What the narrator says before a question, or before its right answer is repeated. A "Parts" key
/// is the wording for a book of several parts.
enum class AltTextKey {
  Prediction,
  ReadTheStory,
  YouPredicted,
  NowWhatDoYouThink,
  YouWereCorrect,
  Sequence1,
  Sequence1Parts,
  Sequence2,
  Sequence3,
  MainCharacter,
  MainCharacterParts,
  Setting,
  SettingParts,
  MainIdea,
  MainIdeaParts,
  Problem,
  ProblemParts,
  Solution,
  Opinion,
  OpinionWrongFact,
  First,
  Next,
  Last,
  TheMainIdeaIs,
  AMainCharacterWas,
  TheSettingWas,
  TheProblemWas,
  TheSolutionWas,
};

/// The narrator's prompts around the questions of the open story, in the voice that reads those
/// questions. It shows nothing itself: it is the talker of the texts that show its paragraphs.
class AltText : public TalkingView {
 public:
  void Init(VeskWindow& owner);

  /// Logs and throws `std::invalid_argument` for an id that names no prompt.
  static AltTextKey GetKey(std::string_view id);

  /// Empty until it has loaded, and for a prompt that the narrator's file lacks.
  Ref<Paragraph> GetParagraph(AltTextKey key) const;

  /// A faulty item ends the load; those before it stay.
  Routine Load() override;
  /// Tells the screen that shows the text.
  void StartNextSound(const Ref<TalkingText>& caption) override;
  /// Also silences the current screen.
  void StopAudio() override;

 private:
  void ReadPrompts(const std::string& actor);
  void AddPrompt(pugi::xml_node item, const std::string& actor);

  std::map<AltTextKey, Ref<Paragraph>> _text;
};

}  // namespace Vesk
