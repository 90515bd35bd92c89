/*
 * Reads small XML snippets into ranges, words, paragraphs, pictures and glossaries, and checks the
 * values that come out. Files that a lookup needs go into the fixture's content before the
 * vocabulary or glossary is made. Log lines that a case provokes are announced before the call
 * that writes them. Built-in glossaries can be asked at once, while those from bundles or the
 * device have to be loaded first.
 */
#include "talking_fixture.h"
#include "talkingbook/document/glossary.h"
#include "talkingbook/document/illustration.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using DocumentTest = TalkingFixture;

// The parsed document is a temporary that ends with this statement, so the range has to be taken
// from the element while it is being constructed.
TimeCode ReadRange(const std::string& attributes, double min, double max) {
  return {Xml::Parse("<word " + attributes + "/>")->document_element(), min, max};
}

Strings TextsOf(const Phrase& phrase) {
  Strings texts;
  for (const Ref<Word>& word : phrase.GetWords()) texts.push_back(word->Text());
  return texts;
}

TEST_F(DocumentTest, RangesComeFromMillisecondsThenFramesThenTheLimits) {
  // Milliseconds win over frames: 500 and 750 give 0.5 to 0.75 s, and the frame pair is ignored.
  EXPECT_EQ(ReadRange("AudioStart='500' AudioEnd='750' FrameStart='0' FrameEnd='100'", 0, 9),
            TimeCode(0.5, 0.75));
  // A maximum of 0 sets no bound, otherwise this end would be rejected.
  EXPECT_EQ(ReadRange("FrameStart='383' FrameEnd='766'", 0, 0), TimeCode::FromFrames(383, 766));
  // Unreadable milliseconds and a frame start without an end leave both sides to the limits, 3 and
  // 5.
  EXPECT_EQ(ReadRange("AudioStart='soon' FrameStart='9'", 3, 5), TimeCode(3, 5));
}

TEST_F(DocumentTest, BadRangesAreLoggedAndThrown) {
  // The limits are 2 and 5 s in each case. An end of 1000 ms alone takes its start from the
  // minimum, so 2 comes after 1 and the order check fails before any limit is tested.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"FrameStart='x'", "start:x", "Invalid AudioStart"},
      {"FrameEnd='y'", "end:y", "Invalid AudioEnd"},
      {"AudioEnd='1000'", "AudioStart:2 FrameEnd:1", "TimeCode AudioStart is after AudioEnd: 2"},
      {"AudioEnd='6000'", "AudioEnd:6 max:5", "AudioEnd after max allowed: 6"},
      {"AudioStart='1000'", "AudioStart:1 min:2", "AudioStart before min allowed: 1"},
  };
  for (const auto& [attributes, log, message] : cases) {
    _app.ExpectLog(log);
    EXPECT_THAT([&] { ReadRange(attributes, 2, 5); },
                testing::ThrowsMessage<TimeCodeError>(message));
  }
  // Inside a phrase the end of one word is the minimum for the next: the first ends at 0.4 s, so a
  // start at 0.3 s is refused.
  _app.ExpectLog("AudioStart:0.3 min:0.4");
  EXPECT_THROW(
      Read("<phrase><word AudioEnd='400'>a</word><word AudioStart='300'>b</word></phrase>"),
      TimeCodeError);
}

TEST_F(DocumentTest, WordsHaveAKeyAndAShownText) {
  // Keys are lower case and lose their punctuation and hyphens, but keep an apostrophe, which is
  // straightened. What follows the ^ stays in the key, with its colon turned into a hyphen, and is
  // left out of the shown text, where closing punctuation remains. A word made of dashes alone has
  // an empty key.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"“Stop!”", "stop", "“Stop!”"},
      {"Don’t ", "don't", "Don’t "},
      {"well-known,", "wellknown", "well-known,"},
      {"(Éclair.)", "éclair", "(Éclair.)"},
      {"—–", "", "—–"},
      {"read^verb_past.", "read^verb_past", "read."},
      {"Dr^alt:doctor?", "dr^alt-doctor", "Dr?"},
      {"2^alt:two", "2^alt-two", "2"},
  };
  for (const auto& [raw, key, shown] : cases) {
    const auto word = Make<Word>(raw, false, false);
    EXPECT_EQ(word->Key(), key);
    EXPECT_EQ(word->Text(), shown);
  }
}

TEST_F(DocumentTest, PhrasesTakeTheirRangeFromTheirWordsOrTheirText) {
  // Two words of 1000 ms from 500 on end at 2.5 s. That range wins over the 9000 given on the
  // phrase itself.
  const auto paragraph = Read(Timed("a b", 500, 1000, "AudioEnd='9000'") +
                              "<phrase/>"
                              "<phrase AudioStart='3000' AudioEnd='3900'>One</phrase>"
                              "<phrase AudioStart='4000' AudioEnd='5000'>Two words</phrase>"
                              "<phrase bullet='true' newLine='false'>Untimed</phrase>");
  // Five phrases go in; the empty one is dropped.
  ASSERT_EQ(paragraph->Count(), 4);
  EXPECT_EQ(paragraph->GetPhrase(0)->GetTimeCode(), TimeCode(0.5, 2.5));
  // A phrase of one word can lend that word its range. With two words there is no telling where
  // the first ends, so the next phrase has no talking words.
  EXPECT_EQ(paragraph->GetPhrase(1)->GetWord(0).As<TalkingWord>()->GetTimeCode(), TimeCode(3, 3.9));
  EXPECT_FALSE(paragraph->GetPhrase(2)->SupportsTalkingWord());
  // The bullet forces a new line although the markup says false.
  EXPECT_EQ(paragraph->GetPhrase(3)->NewLine(), true);
  EXPECT_EQ(paragraph->TimeCodeAll(), TimeCode(0.5, 5));
  EXPECT_FALSE(paragraph->Talks());
  // The bullet counts as a word of its own, which makes seven.
  EXPECT_EQ(paragraph->Wordcount(), 7);
  EXPECT_EQ(paragraph->ToString(), "a b One Two words • Untimed");
}

TEST_F(DocumentTest, PlainTextSplitsAtBlanksAndDashesAndSwitchesStyle) {
  const auto phrase = Make<Phrase>("", std::nullopt, "An <i>ice-cold  drink</i> now—yes");
  // A blank or dash stays with the word before it, so the second of two blanks becomes a word by
  // itself. The blank after the closing tag joins "drink " and leaves it italic.
  EXPECT_THAT(TextsOf(*phrase), ElementsAre("An ", "ice-", "cold ", " ", "drink ", "now—", "yes"));
  std::vector<bool> italic;
  for (const Ref<Word>& word : phrase->GetWords()) italic.push_back(word->Italic());
  EXPECT_THAT(italic, ElementsAre(false, true, true, true, true, false, false));
}

TEST_F(DocumentTest, AClonedParagraphHasWordsOfItsOwnWithoutIdsOrHiding) {
  const auto original = Read(
      "<phrase italic='True'><word id='key' hidden='true' icon='a.png' icon_placement='TOP'"
      " AudioEnd='300'>_</word><word bold='True' AudioEnd='600'>Go.</word></phrase>",
      "layout='top-left' justify='Center'");
  const auto copy = original->Clone();
  // The copy's words must be separate objects, or this change would show up in the original too.
  EXPECT_TRUE(copy->GetPhrase(0)->GetWord(1)->ChangePunctuation('!'));
  EXPECT_EQ(original->ToString(), "Go.");
  // The underscore is hidden in the original but shown in the copy.
  EXPECT_EQ(copy->ToString(), "_ Go!");

  const auto icon = copy->GetPhrase(0)->GetWord(0).As<TalkingWord>();
  EXPECT_EQ(icon->Id(), "");
  EXPECT_EQ(icon->GetIconPlacement(), IconPlacement::Top);
  // The italics come from the phrase, not from the word's own markup.
  EXPECT_TRUE(icon->Italic());
  EXPECT_FALSE(copy->GetPhrase(0)->GetWord(1)->Bold());
  EXPECT_EQ(copy->Layout(), ParagraphLayout::TopLeft);
  EXPECT_EQ(copy->Justify(), TalkingJustify::Center);
}

TEST_F(DocumentTest, OnlyBalloonCaptionsGetRecordings) {
  AddRecordings("hi");
  const auto picture = Read(
                           "<illustration filename='a.png' placement='left'>"
                           "<caption x='4' width='9'><phrase>Hi</phrase></caption>"
                           "<caption style='balloon'><phrase>Hi</phrase></caption>"
                           "</illustration>")
                           ->GetIllustration(0);
  EXPECT_EQ(picture->Placement(), IllustrationPlacement::Left);
  // Attributes that are left out, here y and height, count as 0.
  EXPECT_EQ(picture->GetCaptions().at(0)->Bounds(), Rect(4, 0, 9, 0));
  EXPECT_FALSE(picture->GetCaptions().at(0)->GetPhrase(0)->GetWord(0)->GetVocabulary());
  EXPECT_TRUE(picture->GetCaptions().at(1)->GetPhrase(0)->GetWord(0)->GetVocabulary());
}

TEST_F(DocumentTest, RecordingsAreFoundByNarratorAndKeyAndNeverOutsideTheirFolder) {
  for (const char* path : {"Ann/cat", "Bob/dog", "Ann/sub/cat"}) {
    _content.Add(fmt::format("builtin/Words/{}.mp3", path), "");
  }
  const auto vocabulary = Make<Vocabulary>(_builtIn, "Words", "Ann");
  const auto cat = vocabulary->GetSound("cat");
  ASSERT_TRUE(cat);
  // The part after "^alt-" replaces the word in front of it, so "kitten" is spoken with the
  // recording of "cat".
  EXPECT_EQ(vocabulary->GetSound("Ann", "kitten^alt-cat"), cat);
  EXPECT_TRUE(vocabulary->GetSound("Bob", "dog"));
  // "dog" exists for Bob only, and this lookup asks for Ann. The files behind "sub/cat" and
  // "../Bob/dog" do exist, so they are refused for their separators rather than for being absent.
  // The last key is given its length so that the zero byte stays part of it.
  for (const std::string& key :
       Strings{"dog", "", "sub/cat", "sub\\cat", "../Bob/dog", std::string("cat.mp3\0", 8)}) {
    EXPECT_FALSE(vocabulary->GetSound(key)) << key;
  }
}

TEST_F(DocumentTest, SyllablesComeFromTheIndex) {
  _content.Add("builtin/Words/Ann/Syllables/syllables.xml",
               "<Syllables><word id='ro-bot-s'/><word id='rob-ots'/></Syllables>");
  const auto vocabulary = Make<Vocabulary>(_builtIn, "Words", "Ann");
  // Both ids join to "robots", and the first one is used. The apostrophe of the word asked for is
  // put back into the last syllable.
  EXPECT_THAT(vocabulary->GetSyllable("robot's").value().Syllables, ElementsAre("ro", "bot", "'s"));
  EXPECT_EQ(vocabulary->GetSyllable("robots").value().Sound->Filename(), "ro-bot-s.mp3");
  // Only the whole word matches; a shorter form isn't derived from it.
  EXPECT_FALSE(vocabulary->GetSyllable("robot"));
}

TEST_F(DocumentTest, AGlossaryKeepsItsFirstEntryOfAKeyAndReportsTheRest) {
  // The alternatives are split at commas and the blank one is dropped. "It spins" starts before
  // "It flies", which is logged, yet the entry is kept. The second "kite" and the entry without a
  // key are logged and left out.
  _content.Add("bundles/Stories/Kite/glossary.xml",
               "<glossary actor='Bob' AudioSource='g.mp3'>"
               "<entry key='kite' alt='kites, ,toy'>" +
                   Timed("It flies", 1000) +
                   "</entry>"
                   "<entry key='top' alt='toy'>" +
                   Timed("It spins", 500) +
                   "</entry>"
                   "<entry key='kite'/><entry><phrase>Lost</phrase></entry></glossary>");
  _app.ExpectLog("Frame.FrameStart < minFrameStart : It spins");
  _app.ExpectLog("Glossary - duplicate key: kite");
  _app.ExpectLog("Glossary entry missing key: Lost");

  const auto glossary = Make<Glossary>(_bundles, "Kite", nullptr, _font, false);
  // A glossary from a bundle knows nothing until Load has run to its end.
  EXPECT_FALSE(glossary->Exists());
  _app.Run(glossary->Load());
  EXPECT_THAT(glossary->Keys(), ElementsAre("kite", "top"));
  // Both entries claim "toy" as an alternative; the first one keeps it.
  const auto entry = glossary->GetEntry("toy");
  EXPECT_THAT(entry->KeyAlt(), ElementsAre("kites", "toy"));
  EXPECT_EQ(entry->Actor(), "Bob");
  EXPECT_EQ(entry->GetSound()->Filename(), "g.mp3");
}

TEST_F(DocumentTest, AGlossaryListIsReadAtOnceFromBuiltInResourcesAndLaterFromTheDevice) {
  const auto file =
      _content.Add("builtin/list.xml",
                   "<book><glossaryList><glossary id='g1'><term><phrase>sky</phrase></term>"
                   "<definition alt='air'><phrase>Up "
                   "there</phrase></definition></glossary></glossaryList></book>");
  const auto glossary = Make<Glossary>(_builtIn, "", "list.xml", nullptr, _font, true);
  // The id, the term's text and the alternative lead to the same definition.
  for (const char* key : {"g1", "sky", "air"}) {
    EXPECT_EQ(glossary->GetEntry(key)->Definition()->ToString(), "Up there");
  }
  EXPECT_TRUE(Make<Glossary>(_builtIn, "", "missing.xml", nullptr, _font, false)->Keys().empty());

  // Without resources the folder is a path on the device, and the list has to be loaded like a
  // bundle's.
  const auto local =
      Make<Glossary>(nullptr, file.parent_path().string(), "list.xml", nullptr, _font, true);
  _app.Run(local->Load());
  EXPECT_THAT(local->Keys(), ElementsAre("g1"));
}

}  // namespace
}  // namespace Testing
