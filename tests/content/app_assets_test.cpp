/*
 * Loads the app's own pictures, fonts, sounds and narrator documents through their resource
 * descriptors and checks that each is there and fits its use. The checks for pictures and soft
 * sounds come from the shared fixture, which also fails a test if anything was logged by its end.
 * The assets are listed by hand, so a new one is covered only once it is added to a list. The last
 * test looks at the order of a narrator's praise and not at the recordings.
 */
#include <gmock/gmock.h>

#include "app/shell/assets/vesk_resources.h"
#include "asset_checks.h"

namespace Vesk {
namespace {

using Buttons = VeskResources::Buttons;
using Fonts = VeskResources::Fonts;
using Graphics = VeskResources::Graphics;
using Sounds = VeskResources::Sounds;
using Symbols = VeskResources::Symbols;

using AppAssetsTest = Testing::AssetChecks;

TEST_F(AppAssetsTest, PicturesHaveTheSizesThatTheLayoutsAssume) {
  // These are the sizes of the plain pictures. ExpectPicture also wants a twin of twice the size,
  // so the 1368 by 768 background needs one of 2736 by 1536.
  const struct {
    Ref<SpriteResource> picture;
    int width, height;
  } cases[] = {
      {Graphics::Background(), 1368, 768}, {Graphics::BackgroundLogo(), 1368, 768},
      {Graphics::Book(), 520, 600},        {Graphics::Dot(), 12, 12},
      {Graphics::Checkmark(), 18, 18},     {Buttons::Book(), 270, 320},
      {Buttons::Big(), 166, 166},          {Buttons::Small(), 93, 93},
      {Buttons::Button(), 133, 78},        {Buttons::Back(), 60, 60},
      {Buttons::Next(), 60, 60},
  };
  for (const auto& [picture, width, height] : cases) {
    // A failed ASSERT inside the helper returns from the helper alone. This wrapper ends the test
    // as well, since the next lines would otherwise use a picture that did not load.
    ASSERT_NO_FATAL_FAILURE(ExpectPicture(*picture, Slicing::Whole));
    EXPECT_EQ(picture->BitmapSource()->Width(), width) << picture->Filename();
    EXPECT_EQ(picture->BitmapSource()->Height(), height) << picture->Filename();
  }
}

TEST_F(AppAssetsTest, SymbolsAndStretchedPicturesLoad) {
  for (const auto& symbol : {Symbols::PreTeach(), Symbols::Topic(), Symbols::Opinion(),
                             Symbols::Reason(), Symbols::Conclusion(), Symbols::Intro(),
                             Symbols::PreTeachOpinionApple(), Symbols::Vocab(), Symbols::Write()}) {
    ExpectPicture(*symbol, Slicing::Whole);
  }
  // Sliced pictures must carry borders, and whole ones must have none, so a picture moved between
  // the two groups fails.
  ExpectPicture(*Graphics::Card(), Slicing::Sliced);
  ExpectPicture(*Graphics::Circle(), Slicing::Sliced);
  ExpectPicture(*Buttons::BookHighlight(), Slicing::Sliced);
}

TEST_F(AppAssetsTest, FontsLoad) {
  for (const auto& font : {Fonts::ErasItc(), Fonts::Akzidenz(), Fonts::AkzidenzItalic(),
                           Fonts::GrilledCheese(), Fonts::Cartoon()}) {
    EXPECT_TRUE(font->FontSource()) << font->Filename();
  }
}

TEST_F(AppAssetsTest, EffectsAndMusicAreSoftAndTheLoopHasNoSeam) {
  // The helper wants the first and last samples within 0.005 of zero. For the loop this means that
  // its end meets its beginning without a jump.
  for (const auto& sound : {Sounds::Fx::Ding(), Sounds::Fx::Beep(), Sounds::Music::Loop()}) {
    ExpectSoftSound(*sound);
  }
}

TEST_F(AppAssetsTest, NarratorFilesLoad) {
  for (const auto& file :
       {Sounds::TovinQuestions(), Sounds::LessaQuestions(), Sounds::PreTeach()}) {
    // A document whose root is empty fails too, not just one that does not load.
    const XmlDocument document = file->Document();
    EXPECT_TRUE(document && document->document_element().first_child()) << file->ToString();
  }
}

TEST_F(AppAssetsTest, EverySpokenNameAndPhraseIsRecorded) {
  using Names = VeskResources::Scanning;
  std::vector recordings{
      Names::Back(),     Names::Cancel(),        Names::Exit(),
      Names::Hint(),     Names::Next(),          Names::No(),
      Names::Ok(),       Names::Play(),          Names::Read(),
      Names::Write(),    Names::ReadAndWrite(),  Names::PreTeach(),
      Names::Test(),     Names::Yes(),           Names::Picture(),
      Names::Undo(),     Names::Logout(),        Names::Quit(),
      Sounds::Veskora(), Sounds::Prediction(),   Sounds::Vocabulary(),
      Sounds::Read(),    Sounds::ReadAndWrite(), Sounds::Lessa().TouchTheWordThatMeans};
  // Both narrators must have the same 18 phrases. With the 24 recordings above that makes 60 to
  // load.
  for (const Narrator& says : {Sounds::Tovin(), Sounds::Lessa()}) {
    recordings.insert(
        recordings.end(),
        {says.FindTheWord, says.ThatIsTheWord, says.ThisIs, says.ThisIsTheWord, says.Means,
         says.Touch, says.TouchTheWord, says.WhatWordMeans, says.NowWhatDoYouThinkTheStoryWasAbout,
         says.ReadTheStoryToFindOut, says.ThatFactDoesNotSupportYourOpinion,
         says.YouPredictedTheStoryWouldBeAbout, says.YouWereCorrect, says.Yes, says.Excellent,
         says.GoodJob, says.GreatWork, says.ThatsIt});
  }
  for (const auto& recording : recordings)
    EXPECT_TRUE(recording->AudioSource()) << recording->ToString();
}

TEST_F(AppAssetsTest, EachNarratorPraisesInARotationOfTheirOwn) {
  // A narrator of the test's own starts at the beginning of the rotation, whatever the shared ones
  // have already said.
  Narrator lessa("lessa");
  for (const char* praise : {"Yes", "Excellent", "GoodJob", "GreatWork", "ThatsIt", "Yes"}) {
    EXPECT_EQ(lessa.NextFeedback()->AssetName(), std::string("lessa") + praise);
    // Moves the other narrator on between two praises. If they shared one position, lessa would
    // skip from "Yes" to "GoodJob".
    Sounds::Tovin().NextFeedback();
  }
}

}  // namespace
}  // namespace Vesk
