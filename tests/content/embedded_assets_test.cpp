/*
 * Loads the resources that are built into the program and checks each kind for the properties its
 * users depend on. Pictures are split by whether they must stretch in nine slices or stay whole,
 * and sounds, fonts, word lists and the credentials document have checks of their own. The picture
 * and sound checks come from the shared fixture, while the rest is asserted here. The lists are
 * written out by hand, so a new resource is covered once it is added to the list that fits it.
 */
#include <gmock/gmock.h>

#include <cctype>
#include <set>
#include <sstream>

#include "asset_checks.h"
#include "engine/text/font_face.h"
#include "resources/embedded.h"

namespace Quendry {
namespace {

using EmbeddedAssetsTest = Testing::AssetChecks;

// The fixture is an alias of AssetChecks, which supplies ExpectPicture and ExpectSoftSound. A
// picture belongs either here or in the test for whole pictures, since the two demand opposite
// slicing.
TEST_F(EmbeddedAssetsTest, StretchedPicturesAreNineSliced) {
  const Ref<SpriteResource> pictures[] = {Embedded::Border1Px(),
                                          Embedded::KeyLetter(),
                                          Embedded::Tooltip(),
                                          Embedded::RoundedRect4(),
                                          Embedded::RoundedRect10(),
                                          Embedded::RoundedRect4Invert(),
                                          Embedded::RoundedRect14(),
                                          Embedded::RoundedRect21(),
                                          Embedded::RoundedRect21border3(),
                                          Embedded::RoundedRect26(),
                                          Embedded::RoundedRect26border3(),
                                          Embedded::RoundedTop20(),
                                          Embedded::RoundedBottom26(),
                                          Embedded::SpeechBalloon(),
                                          Embedded::WindowPopup(),
                                          Embedded::HighlightRect(),
                                          Embedded::HighlightRRect4(),
                                          Embedded::HighlightRRect8(),
                                          Embedded::HighlightRRect10(),
                                          Embedded::HighlightRRect14(),
                                          Embedded::HighlightRRect16(),
                                          Embedded::HighlightRRect21(),
                                          Embedded::HighlightRRect26(),
                                          Embedded::GetEmbeddedSprite("box1.png"),
                                          Embedded::GetEmbeddedSprite("box2.png")};
  for (const Ref<SpriteResource>& picture : pictures) ExpectPicture(*picture, Slicing::Sliced);
}

TEST_F(EmbeddedAssetsTest, OtherPicturesLoadWhole) {
  const Ref<SpriteResource> pictures[] = {Embedded::PrintHeader(),
                                          Embedded::PrintHeader2(),
                                          Embedded::QuendryWatermark(),
                                          Embedded::PlayArrow(),
                                          Embedded::ResultCorrect(),
                                          Embedded::ResultIncorrect(),
                                          Embedded::ResultCorrectSmall(),
                                          Embedded::ResultIncorrectSmall(),
                                          Embedded::TooltipArrow(),
                                          Embedded::Dot(),
                                          Embedded::Circle132(),
                                          Embedded::Circle132border4(),
                                          Embedded::ThoughtBalloon(),
                                          Embedded::IconClear(),
                                          Embedded::IconX(),
                                          Embedded::IconPower(),
                                          Embedded::IconSettings(),
                                          Embedded::IconHelp(),
                                          Embedded::IconInfo(),
                                          Embedded::IconDebug(),
                                          Embedded::IconLeft(),
                                          Embedded::IconRight(),
                                          Embedded::TreeClosed(),
                                          Embedded::TreeExpanded(),
                                          Embedded::RadioOn(),
                                          Embedded::RadioOff(),
                                          Embedded::CheckOn(),
                                          Embedded::CheckOff(),
                                          Embedded::PlexaLogo(),
                                          Embedded::Connection(),
                                          Embedded::HighlightCircle64(),
                                          Embedded::HighlightCircle132(),
                                          Embedded::HighlightCircle164(),
                                          Embedded::HighlightEllipse96By59(),
                                          Embedded::BtnSettings(),
                                          Embedded::BtnSettings2(),
                                          Embedded::ExitButton1(),
                                          Embedded::ExitButton2()};
  for (const Ref<SpriteResource>& picture : pictures) ExpectPicture(*picture, Slicing::Whole);

  // These pictures are fetched by name instead of through an accessor of their own, so a misspelt
  // or renamed entry shows up when the test runs and not when it is compiled.
  for (const char* name :
       {"arcadeBackground", "arcadeSelect",     "arcadeUp",         "arcadeDown",    "arcadeLeft",
        "arcadeRight",      "bing.png",         "firespark.png",    "ipadAbout.png", "ipadHelp.png",
        "ipadLogout.png",   "ipadSettings.png", "keyBackspace.png", "keyLinefeed",   "keyShift.png",
        "playIcon.png",     "playIcon.svg",     "recordIcon.svg",   "stopIcon.svg",  "quendry1.png",
        "quendry2.png",     "quendry3.png",     "quendry4.png"}) {
    ExpectPicture(*Embedded::GetEmbeddedSprite(name), Slicing::Whole);
  }
}

TEST_F(EmbeddedAssetsTest, TheAvatarEditorsButtonShowsWhenItIsChosen) {
  // The count of two is what lets the button look different once it is chosen: with a single layer
  // there would be nothing to add or take away.
  EXPECT_EQ(Embedded::GetEmbeddedButton("Avatars/iconWalk.button.xml")->SpriteLayers().size(), 2U);
}

TEST_F(EmbeddedAssetsTest, FontsLoad) {
  for (const Ref<FontResource>& font :
       {FontResource::ItcStone(), FontResource::LucidaSans(), FontResource::AvenirLight(),
        FontResource::AvenirMedium(), FontResource::AvenirHeavy()}) {
    // ToString puts the font into the message, because the loop would otherwise not tell which one
    // failed.
    EXPECT_TRUE(font->FontSource()) << font->ToString();
  }
  // The two print fonts are checked for their bytes alone; no font face is built from them here.
  EXPECT_TRUE(Embedded::AvenirHeavyPrint()->Bytes());
  EXPECT_TRUE(Embedded::AvenirMediumPrint()->Bytes());

  // Digits, letters, comma, full stop and the emoji key itself.
  constexpr char32_t EmojiKeyCount = 39;
  const FontFacePtr emoji = FontResource::Emoji()->FontSource();
  // The pictures lie at consecutive code points from FirstPicture on, so the keys run from 0 to
  // 38: 26 letters, 10 digits, the comma, the full stop and the emoji key make 39. A new key needs
  // a higher count, or its picture goes unchecked.
  for (char32_t key = 0; key < EmojiKeyCount; ++key) {
    EXPECT_TRUE(emoji->PictureFor(Engine::FontFace::FirstPicture + key));
  }
}

TEST_F(EmbeddedAssetsTest, SoundsAreSoft) {
  // The last two have no accessor and are fetched by file name, which is why their sound type has
  // to be given here.
  for (const Ref<SoundResource>& sound :
       {Embedded::Click(), Embedded::Beep(), Embedded::Blip(),
        Embedded::GetEmbeddedSound("firecracker.mp3", SoundType::Effect),
        Embedded::GetEmbeddedSound("quendryLogo.mp3", SoundType::Music)}) {
    ExpectSoftSound(*sound);
  }
}

TEST_F(EmbeddedAssetsTest, WordListsHaveTheirLengthTheirSectionsAndNothingUnfit) {
  // The expected length counts lines, and the 26 section letters are lines too: a list of 3000
  // holds 2974 words.
  for (const auto& [list, lineCount] : {std::pair(Embedded::EnglishWords3000(), 3000U),
                                        std::pair(Embedded::EnglishWords10000(), 10000U)}) {
    std::istringstream text(Embedded::Instance()->GetBytes(*list).value());
    // Holds each line once, so that its size at the end equals the number of lines read.
    std::set<std::string> lines;
    // Collects the section letters in the order in which they appear; its last character is the
    // section being read.
    std::string capitals;
    for (std::string line; std::getline(text, line);) {
      // insert reports false for a line that is already there, so a repeated word stops the test
      // at once and is named in the message.
      ASSERT_TRUE(lines.insert(line).second) << line;
      // Any line of one character is taken for a section heading. A list therefore cannot hold the
      // word "a": it would be appended after "A", and the next check, which looks for a capital,
      // would fail.
      if (line.size() == 1) capitals += line;
      // A line must start with the letter of its section. With "AB" collected, "because" passes
      // and "apple" fails. A word before the first heading fails as well, since nothing has been
      // collected yet, and an empty line makes at(0) throw.
      ASSERT_TRUE(capitals.ends_with(static_cast<char>(std::toupper(line.at(0))))) << line;
    }
    EXPECT_EQ(lines.size(), lineCount);
    // One comparison covers three things: no section is missing, none comes twice, and they stand
    // in alphabetical order.
    EXPECT_EQ(capitals, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_THAT(lines, ::testing::IsSupersetOf({"the", "because", "puppy", "hello"}));
    // The set holds whole lines, so this rejects exactly these words and not longer ones that
    // contain them.
    for (const char* unfit : {"sex", "killed", "stupid"})
      EXPECT_FALSE(lines.contains(unfit)) << unfit;
  }
}

TEST_F(EmbeddedAssetsTest, TheCredentialsHoldNothing) {
  // The root element may be there, but it must have no child node, so that no filled-in
  // credentials get built into the program.
  EXPECT_FALSE(Embedded::Credentials()->Document()->document_element().first_child());
}

}  // namespace
}  // namespace Quendry
