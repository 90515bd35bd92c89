/*
 * Checks the popup that asks the questions of the writing lesson: its rows, the lines it puts
 * together, its pictures and its sounds. The tests go through the fixture's student, `_ann`, to
 * the page they need, then read the popup's texts and rows or call its helpers directly. Some
 * change the story's content and show the page again, as the popup takes its texts from that
 * content. Such changes are undone when the test ends, since the story object is not the test's
 * own.
 */
#include "app/reading/screens/read.h"
#include "app/shell/content/writing.h"
#include "app/writing/writing_alt.h"
#include "base/scope_exit.h"
#include "base/xml.h"
#include "writing_fixture.h"

namespace Vesk {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

using WritingPopupTest = WritingFixture;

TEST_F(WritingPopupTest, SelectsOnlyTheRowOfTheEarlierChoiceWhereverItLands) {
  const Ref<Paragraph> earlier = _ann.Popup().Radios().at(1)->Reference();
  std::set<int> places;
  for (int round = 0; round < 12; ++round) {
    // The rows are laid out anew in each round, so the earlier choice has to be found by its
    // paragraph and not by its place.
    _ann.Popup().Display(WritingPopupDisplay::Topic, earlier, std::nullopt);
    EXPECT_EQ(std::ranges::count_if(_ann.Popup().Radios(), &TalkingRadioButton::Selected), 1);
    EXPECT_EQ(_ann.Popup().SelectedRadio()->Reference(), earlier);
    places.insert(_ann.Popup().SelectedRadioPos());
  }
  // Both places must have come up. Were each as likely as the other, twelve rounds would miss one
  // about once in 2048 runs.
  EXPECT_EQ(places.size(), 2u);
}

TEST_F(WritingPopupTest, AReasonRunsOnInLowerCaseUnlessItBeginsWithAName) {
  _ann.WriteUntil(WritingPages::Reason1);
  WritingSegments& reason = *_ann.Screen().Opinion()->Reason1;
  // reason refers to the story's own object, so real is a copy of it, put back however the test
  // ends.
  const ScopeExit restore([&reason, real = reason] { reason = real; });

  for (const auto& [written, shown] :
       {std::pair("The room is", "the room is"), std::pair("Tess is", "Tess is"),
        std::pair("I am", "I am")}) {
    reason.Instruction =
        Make<Paragraph>("", std::vector{Make<Phrase>("", TimeCode(), written)}, "");
    // The page is shown again because the popup builds its lines from the content at that moment.
    _ann.Screen().ShowPage(static_cast<int>(WritingPages::Reason1));
    EXPECT_EQ(_ann.Popup().GetText().at(1)->ToString(), shown);
  }
  const std::string ending = reason.Choice->ToString();
  // The first letter is left out of the comparison, because its case may differ between the choice
  // and the row.
  EXPECT_THAT(_ann.Row(WritingAnswer::Valid)->ToString(), EndsWith(ending.substr(1)));
  EXPECT_TRUE(std::isupper(_ann.Row(WritingAnswer::Valid)->ToString().front()));
}

TEST_F(WritingPopupTest, PiecesThatRunOnAreSetOneBlankApart) {
  _ann.WriteUntil(WritingPages::StillThink);
  std::vector<Ref<TalkingText>> heads{_ann.Popup().GetText().at(0)};
  heads.insert(heads.end(), _ann.Popup().Radios().begin(), _ann.Popup().Radios().end());
  // The narrator's line and two answer rows, each the head of its own chain.
  ASSERT_EQ(heads.size(), 3u);

  // A word carries its own blank, so on a line each word begins where the one before it ends.
  for (const Ref<TalkingText>& head : heads) {
    std::vector<Ref<TalkingSegment>> words;
    int pieces = 0;
    // LinkToPlayback leads from one piece to the next and is null at the end; the words of the
    // chain are gathered in reading order.
    for (auto text = head; text; text = text->LinkToPlayback(), ++pieces) {
      words.insert(words.end(), text->Segments().begin(), text->Segments().end());
    }
    EXPECT_GE(pieces, 2);
    for (size_t index = 1; index < words.size(); ++index) {
      const Rect before = words[index - 1]->ActualBounds();
      const Rect after = words[index]->ActualBounds();
      // A word on a new line starts again at the left, so only neighbours on one line are
      // compared.
      if (after.Y != before.Y) continue;
      EXPECT_NEAR(after.X, before.X + words[index - 1]->WidthWithIcon(), 1)
          << words[index - 1]->ToString() << " | " << words[index]->ToString();
    }
  }
}

TEST_F(WritingPopupTest, ContentThatIsMissingLeavesOutItsLineOrRow) {
  _ann.WriteUntil(WritingPages::Reason1);
  WritingSegments& reason = *_ann.Screen().Opinion()->Reason1;
  const ScopeExit restore([&reason, real = reason] { reason = real; });
  reason.Instruction = nullptr;
  reason.Choice = nullptr;

  _ann.Screen().ShowPage(static_cast<int>(WritingPages::Reason1));
  EXPECT_EQ(_ann.Popup().GetText().size(), 1u) << "the narrator's lead-in alone";
  // The two distractors stay; the row for the right reason is left out, as Row confirms by
  // returning null.
  EXPECT_EQ(_ann.Popup().Radios().size(), 2u);
  EXPECT_FALSE(_ann.Row(WritingAnswer::Valid));
}

TEST_F(WritingPopupTest, AConclusionDistractorLacksItsLeadIn) {
  const WritingExamples& examples = _ann.Popup().Alt()->Examples();
  const Phrase& whole = *examples.Conclusion.at(0);
  const Phrase& rest = *examples.ConclusionDistractors.at(0);
  EXPECT_EQ(whole.ToString(), "In conclusion, " + rest.ToString());
  // Words count from zero, so word 1 is "conclusion,". The distractor's audio starts where that
  // word ends, so the lead-in is not heard.
  EXPECT_EQ(rest.GetTimeCode()->AudioStart(),
            whole.GetWord(1).As<TalkingWord>()->GetTimeCode()->AudioEnd());
}

TEST_F(WritingPopupTest, PicturesAreRemovedOrMovedOnCopiesThatKeepTheKeyWords) {
  // Both words share one id and only the second has a picture, so a lost id and a moved picture
  // can be told apart.
  pugi::xml_document xml;
  xml.load_string(R"(<p><phrase FrameStart="0">
      <word FrameStart="0" FrameEnd="5" id="key">Big</word>
      <word FrameStart="5" FrameEnd="9" id="key" icon="dog.png">dog.</word></phrase></p>)");
  const auto sentence = Make<Paragraph>(xml.first_child(), nullptr, "Lessa", false);
  const auto wordOf = [](const Ref<Paragraph>& paragraph, int index) {
    return paragraph->GetPhrase(0)->GetWord(index).As<TalkingWord>();
  };

  const auto plain = WritingPopup::RemoveIcons(sentence);
  EXPECT_FALSE(WritingPopup::HasIcon(plain));
  EXPECT_EQ(wordOf(plain, 0)->Id() + wordOf(plain, 1)->Id(), "keykey");
  // With no picture to remove, the same paragraph comes back instead of a copy.
  EXPECT_EQ(WritingPopup::RemoveIcons(plain), plain);
  // The picture moves to the first word and its file name gains a prefix.
  EXPECT_EQ(wordOf(WritingPopup::MoveIconToFront(sentence), 0)->Icon(), "answer_dog.png");
  EXPECT_EQ(WritingPopup::ChangePunctuation(sentence, '?')->ToString(), "Big dog?");

  // The source sentence must be as it was, since the calls above work on copies.
  EXPECT_EQ(sentence->ToString(), "Big dog.");
  EXPECT_EQ(wordOf(sentence, 1)->Icon(), "dog.png");
}

TEST_F(WritingPopupTest, AMissingLineStillQueuesItsFinishCommand) {
  const CommandInfo finish = CommandInfo::New();
  SoundChain voice;
  // With no line to say, the command must still arrive, or whatever waits for it would never go
  // on.
  _ann.Popup().Alt()->Say(voice, nullptr, finish);
  _app.WaitForCommand(finish, 1);
}

TEST_F(WritingPopupTest, TellsTheReaderWhatToThinkAboutBeforeAChapter) {
  _app.GoTo(VeskPage::StoryRead);
  const Ref<WritingPopup> popup = _app.WaitFor<WritingPopup>();
  const Ref<TalkingText> prompt = popup->GetText().at(0);
  EXPECT_THAT(prompt->ToString(), HasSubstr("As you read"));
  // The prompt offers nothing to choose, so there is no answer to accept.
  EXPECT_FALSE(popup->ValidateAnswer());
  _app.WaitFor([&] { return prompt->IsSpeechPlaying(); });

  _app.Click(StoryView::PageBounds.Location() + Point(400, 500));
  EXPECT_FALSE(_app.Find<WritingPopup>());
  // The click that closes the popup must not turn the page as well.
  EXPECT_EQ(_app.Screen<Read>()->Page(), 0);
}

}  // namespace
}  // namespace Vesk
