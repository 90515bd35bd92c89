/*
 * Fills in one narrator's phrases, each a recording paired with its text, and deals out praise in
 * turn. The constructor sets the phrases once, and after that just the praise counter changes.
 */
#include "app/shell/assets/narrator.h"

#include "app/shell/assets/english.h"
#include "app/shell/assets/vesk_resources.h"

namespace Vesk {

Narrator::Narrator(const std::string& prefix) {
// The one name serves as the member, the file name and the text's function. With the prefix
// "tovin", `FindTheWord` reads "tovinFindTheWord.mp3", so renaming a member also changes its file.
#define VESK_PHRASE(name)                                                               \
  name = Make<SpeechResource>(VeskResources::Instance(), VeskResources::Sounds::Folder, \
                              prefix + #name ".mp3", English::Speech::name())

  VESK_PHRASE(FindTheWord);
  VESK_PHRASE(ThatIsTheWord);
  VESK_PHRASE(ThisIs);
  VESK_PHRASE(ThisIsTheWord);
  VESK_PHRASE(Means);
  VESK_PHRASE(Touch);
  VESK_PHRASE(TouchTheWord);
  // Compared exactly, in lower case. For any other prefix the member stays unset.
  if (prefix == "lessa") VESK_PHRASE(TouchTheWordThatMeans);
  VESK_PHRASE(WhatWordMeans);
  VESK_PHRASE(NowWhatDoYouThinkTheStoryWasAbout);
  VESK_PHRASE(ReadTheStoryToFindOut);
  VESK_PHRASE(ThatFactDoesNotSupportYourOpinion);
  VESK_PHRASE(YouPredictedTheStoryWouldBeAbout);
  VESK_PHRASE(YouWereCorrect);
  VESK_PHRASE(Yes);
  VESK_PHRASE(Excellent);
  VESK_PHRASE(GoodJob);
  VESK_PHRASE(GreatWork);
  VESK_PHRASE(ThatsIt);
#undef VESK_PHRASE
}

std::array<Ref<SpeechResource>, 5> Narrator::PositiveFeedback() const {
  return {Yes, Excellent, GoodJob, GreatWork, ThatsIt};
}

Ref<SpeechResource> Narrator::NextFeedback() {
  const auto praise = PositiveFeedback();
  // The counter picks 0 to 4, then 5 % 5 gives 0 and `Yes` comes round again.
  return praise[_nextFeedback++ % praise.size()];
}

}  // namespace Vesk
