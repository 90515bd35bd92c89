#pragma once

#include <array>
#include <string>

#include "resources/sound_resource.h"

namespace Vesk {

/// The recurring phrases in one narrator's voice. See `VeskResources::Sounds::Tovin` and `Lessa`.
class Narrator {
 public:
  /// `prefix` begins the names of the recordings.
  explicit Narrator(const std::string& prefix);

  /// The next of `PositiveFeedback`, in one rotation for all screens.
  Ref<SpeechResource> NextFeedback();
  std::array<Ref<SpeechResource>, 5> PositiveFeedback() const;

  Ref<SpeechResource> FindTheWord;
  Ref<SpeechResource> ThatIsTheWord;
  Ref<SpeechResource> ThisIs;
  Ref<SpeechResource> ThisIsTheWord;
  Ref<SpeechResource> Means;
  Ref<SpeechResource> Touch;
  Ref<SpeechResource> TouchTheWord;
  /// Only Lessa says this.
  Ref<SpeechResource> TouchTheWordThatMeans;
  Ref<SpeechResource> WhatWordMeans;
  Ref<SpeechResource> NowWhatDoYouThinkTheStoryWasAbout;
  Ref<SpeechResource> ReadTheStoryToFindOut;
  Ref<SpeechResource> ThatFactDoesNotSupportYourOpinion;
  Ref<SpeechResource> YouPredictedTheStoryWouldBeAbout;
  Ref<SpeechResource> YouWereCorrect;
  Ref<SpeechResource> Yes;
  Ref<SpeechResource> Excellent;
  Ref<SpeechResource> GoodJob;
  Ref<SpeechResource> GreatWork;
  Ref<SpeechResource> ThatsIt;

 private:
  size_t _nextFeedback = 0;
};

}  // namespace Vesk
