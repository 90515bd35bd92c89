/*
 * Checks how story and writing files are read into pages, questions, choices and word timings, and
 * what is logged when a file is faulty. Tests mostly put small XML texts into the test content,
 * run the load through the app until it ends, and compare the texts, pictures and time codes that
 * come out. Files must be stored before the load that reads them, and expected log lines are
 * announced before the code that writes them.
 */
#include <gmock/gmock.h>

#include "app/shell/content/question.h"
#include "app/shell/content/story_body.h"
#include "app/shell/content/story_resources.h"
#include "app/shell/content/writing.h"
#include "app/writing/writing_alt.h"
#include "base/strings.h"
#include "support/test_app.h"
#include "support/test_content.h"

namespace Vesk {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum QuestionType;

// Puts the text into a phrase inside the named element, which carries the attributes. Nothing is
// escaped, so a text must not contain markup characters of its own.
std::string Element(const std::string& name, const std::string& text,
                    const std::string& attributes = "") {
  return fmt::format("<{0} {1}><phrase>{2}</phrase></{0}>", name, attributes, text);
}

std::vector<std::string> TextsOf(const std::vector<Ref<Paragraph>>& paragraphs) {
  std::vector<std::string> texts;
  for (const auto& paragraph : paragraphs) texts.push_back(Trim(paragraph->ToString()));
  return texts;
}

/// Each word of the paragraph as its picture's name, or as "-" when it has none.
std::vector<std::string> IconsOf(const Paragraph& paragraph) {
  // A word that is no TalkingWord and one with an empty icon both give "-", so the list has one
  // entry per word and positions can be compared.
  std::vector<std::string> icons;
  for (const auto& phrase : paragraph.GetPhrases()) {
    for (const auto& word : phrase->GetWords()) {
      const auto talking = word.As<TalkingWord>();
      icons.push_back(talking && !talking->Icon().empty() ? talking->Icon() : "-");
    }
  }
  return icons;
}

class StoryContentTest : public testing::Test {
 protected:
  void Store(const std::string& file, const std::string& xml) {
    _content.Add("bundles/Veskora Shared/Stories/Tale/" + file, xml);
  }

  /// A story after its title page has been shown.
  Ref<Story> Open(const std::string& children, bool useTextToSpeech = false) {
    Store("Tale.xml",
          "<story actor='Lessa' AudioSource='a.mp3' preview='1'>" + children + "</story>");
    const auto story = Make<Story>(StoryResources::Instance(), "Tale", useTextToSpeech);
    // The load is a routine that advances with the app, so its handle is polled until it has
    // ended, whether or not it succeeded.
    const RoutineHandle load = story->Parts()[0]->PartialLoad();
    _app.WaitFor([&] { return !load.IsRunning(); });
    return story;
  }

  // Solution must not be among the items, because its log line is required; lines for other absent
  // types are merely allowed.
  Ref<Story> OpenWithItems(const std::string& items, bool useTextToSpeech = false) {
    _app.ExpectLog("Story.ParseTest missing question type: Solution");
    _app.AllowLog("Story.ParseTest missing question type: ");
    return Open("<body/><activities>" + items + "</activities>", useTextToSpeech);
  }

  static Ref<Question> ReadQuestion(QuestionType type, const std::string& item) {
    const XmlDocument document = Xml::Parse(item);
    return Make<Question>(type, document->document_element(), nullptr, "Lessa", false);
  }

  // Declared before the app, so that the stored files outlive it.
  Testing::TestContent _content;
  Testing::TestApp _app;
};

TEST_F(StoryContentTest, PagesHoldThreeParagraphsOrEndWhereTheFileSays) {
  _app.ExpectLog("Story.ParseBody Unknown element: <note");
  // The break asked for at "a" makes no empty page. After a, b and c the limit of three pushes "d"
  // to the next page, the unknown element is skipped, "e" stays beside "d" though it opens a
  // chapter, and "f" starts the third page by request.
  const auto story =
      Open("<body>" + Element("p", "a", "newPage='true'") + Element("p", "b") + Element("p", "c") +
           Element("p", "d") + "<note/>" + Element("p", "e", "style='ChapterStart'") +
           Element("p", "f", "newPage='true'") + "</body>");

  ASSERT_EQ(story->PageCount(), 3);
  EXPECT_THAT(TextsOf(story->GetPage(0, false)), ElementsAre("a", "b", "c"));
  EXPECT_THAT(TextsOf(story->GetPage(1, false)), ElementsAre("d", "e"));
  const auto heading = story->GetPage(1, false)[1];
  EXPECT_TRUE(heading->Center() && heading->GetPhrase(0)->GetWord(0)->Bold());
  // Page numbers beyond either end give an empty page rather than an error.
  EXPECT_TRUE(story->GetPage(3, false).empty());
  EXPECT_TRUE(story->GetPage(-1, false).empty());
  EXPECT_FALSE(story->HasOpinionQuestions());
}

TEST_F(StoryContentTest, AChapterOpeningIsMarkedInTheDocumentAfterItsPageIsDecided) {
  const XmlDocument document = Xml::Parse("<body>" + Element("p", "a") +
                                          Element("p", "b", "style='ChapterStart'") + "</body>");
  std::vector<StoryPage> pages;
  // Reading changes the document: the heading gets center and newPage. The newPage mark comes too
  // late for this reading, so "a" and "b" still share one page.
  StoryBody::ReadPages(document->document_element(), ContentReader{nullptr, "Lessa"}, pages);

  EXPECT_EQ(pages.size(), 1u);
  const pugi::xml_node heading = document->document_element().last_child();
  EXPECT_STREQ(heading.attribute("center").value(), "true");
  EXPECT_STREQ(heading.attribute("newPage").value(), "true");
}

TEST_F(StoryContentTest, OmittingSymbolsLeavesTheStoredPageAloneAndHintsAreFoundOnPagesOnly) {
  const auto story = Open(
      "<ePubOpener><p style='title'><phrase id='top'>Tale</phrase></p></ePubOpener><body>" +
      Element("p", "a") +
      "<p newPage='true'><phrase id='clue' FrameStart='0'><word FrameEnd='9' icon='dog.png'>dog"
      "</word></phrase></p></body>");

  // The page without symbols must be fetched first: had that stripped the stored paragraph, the
  // next line would find no picture.
  EXPECT_THAT(IconsOf(*story->GetPage(1, true)[0]), ElementsAre("-"));
  EXPECT_THAT(IconsOf(*story->GetPage(1, false)[0]), ElementsAre("dog.png"));
  EXPECT_EQ(story->Caption()->ToString(), "Tale");
  EXPECT_EQ(story->GetHintPage("clue"), 1);
  // The title page isn't searched, the id must match in case, and an empty id finds nothing.
  for (const char* hint : {"top", "Clue", ""}) EXPECT_EQ(story->GetHintPage(hint), -1) << hint;
}

TEST_F(StoryContentTest, FaultyPreviewListsAreLoggedAndGuessedPast) {
  for (const char* line : {"missing preview pages! T", "has invalid preview! T",
                           "not a valid number! T", "out of order! T"}) {
    _app.ExpectLog(line);
  }
  // An empty list and one without any entry fall back to pages 1 to 5. In the last list "x"
  // becomes 4, one after the 3 before it, and the 2 is kept although it is logged as out of order.
  EXPECT_THAT(StoryBody::ReadPreview("", "T"), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(StoryBody::ReadPreview(",", "T"), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(StoryBody::ReadPreview("3,x, 2", "T"), ElementsAre(3, 4, 2));
}

TEST_F(StoryContentTest, TheStepsOfASequenceShareTheirAnswers) {
  std::string steps;
  for (const char* step : {"one", "two", "three", "four"}) {
    steps += "<item>" + Element("answer", step, "illustration='step.png'") + "</item>";
  }
  const auto story = OpenWithItems("<sequenceGroup>" + steps + "</sequenceGroup>");

  for (const auto& [type, right] :
       {std::pair{SequenceFirst, "one"}, {SequenceNext, "two"}, {SequenceLast, "three"}}) {
    const auto question = story->GetQuestion(type);
    // Four steps are given but "four" isn't offered: the three types share the first three texts,
    // and differ in which of them is right.
    EXPECT_THAT(TextsOf(question->GetChoices()), UnorderedElementsAre("one", "two", "three"));
    EXPECT_EQ(Trim(question->Answer()->ToString()), right);
    EXPECT_THAT(IconsOf(*question->Answer()), ElementsAre("-", "_.png", "step.png", "-"));
  }
}

TEST_F(StoryContentTest, ItemsGetIdsAndPicturesAndFaultyOnesAreSkipped) {
  for (const char* line : {"missing class attribute: <item", "unhandled class: <item",
                           "duplicate question type: <item", "more than one correct answer: "}) {
    _app.ExpectLog(line);
  }
  const auto story = OpenWithItems(
      "<item/><item class='riddle'/><item class='setting'>" + Element("answer", "own", "id='x'") +
      Element("answer", "a dog", "status='Correct' illustration='dog.png'") +
      Element("answer", "late", "status='correct'") + "</item><item class='setting'/>");

  ASSERT_EQ(story->Questions().size(), 1U);
  const auto question = story->GetQuestion(Setting);
  // The first answer marked as correct wins, whatever the case of the mark, so "late" just brings
  // a log line. The winner has no id in the file and is given "0".
  EXPECT_EQ(question->Answer()->Id(), "0");
  EXPECT_EQ(question->Answer()->ToString(), "a dog");
  EXPECT_THAT(IconsOf(*question->Answer()), ElementsAre("_.png", "dog.png", "_.png", "-", "-"));
  // IsCorrect wants the question's own choice object, so a clone fails, while AreSameChoices
  // accepts one.
  EXPECT_FALSE(question->IsCorrect(question->Answer()->Clone()));
  EXPECT_TRUE(Question::AreSameChoices(question->Answer(), question->Answer()->Clone()));
  EXPECT_FALSE(story->CurrentPart()->CorrectAccolade(Setting));
}

TEST_F(StoryContentTest, ASynthesisedStoryHasNoRecordingAndNoInstructions) {
  const auto story = OpenWithItems(
      "<item class='opinion'><question><phrase id='instruction'>Listen.</phrase>"
      "<phrase>Why?</phrase></question></item>",
      true);
  // With synthesised speech on, the file's recording is ignored and the phrase marked as an
  // instruction is left out of the question.
  EXPECT_FALSE(story->Audio());
  EXPECT_EQ(story->GetQuestion(Opinion)->ToString(), "Why?");
}

TEST_F(StoryContentTest, AQuestionWithoutItsTextEndsTheLoadButKeepsWhatWasRead) {
  for (const char* line : {"Analysis", "Story(Tale)", "paragraph cannot be null"}) {
    _app.ExpectLog(line);
  }
  const auto story = Open("<body>" + Element("p", "a") +
                          "</body><activities><item class='analysis'/></activities>");
  // The page read before the faulty item can still be fetched and the part counts as loaded, yet
  // PageCount stays at 0.
  EXPECT_EQ(story->PageCount(), 0);
  EXPECT_TRUE(story->CurrentPart()->IsLoaded());
  EXPECT_EQ(story->GetPage(0, false).size(), 1U);
}

TEST_F(StoryContentTest, LoadsOfFilesWithAnotherRootEnd) {
  _app.ExpectLog("Tale.xml is not \"story\"");
  _app.ExpectLog("writing.xml is not \"writing\"");
  Store("Tale.xml", "<poem/>");
  Store("Tale - writing.xml", "<poem/>");
  const auto story = Make<Writing>(StoryResources::Instance(), "Tale");

  // Both loads run side by side and must end within the time limit even though neither root fits;
  // a routine that hung would fail the wait.
  const RoutineHandle loads[] = {story->Parts()[0]->Load(), story->WritingParts()[0]->Load()};
  _app.WaitFor([&] { return !loads[0].IsRunning() && !loads[1].IsRunning(); }, 1);
  EXPECT_FALSE(story->Parts()[0]->IsPartialLoaded() || story->WritingParts()[0]->IsLoaded());
}

TEST_F(StoryContentTest, ChoicesAreShuffledButAllOfTheAboveStaysLast) {
  std::set<std::string> firstChoices;
  // If both choices are equally likely to come first, the chance that 40 rounds show just one of
  // them is 2 / 2^40, about 1 in 550 billion, so the check below doesn't fail by bad luck.
  for (int round = 0; round < 40; ++round) {
    const auto question = ReadQuestion(
        MainIdea, "<item>" + Element("answer", "a") + Element("answer", "b") +
                      Element("answer", "All of the Above", "status='correct'") + "</item>");
    firstChoices.insert(question->GetChoice(0)->ToString());
    EXPECT_EQ(question->GetChoice(2), question->Answer());
  }
  // The set is sorted, so the expected order is alphabetical and says nothing about which came
  // first more often.
  EXPECT_THAT(firstChoices, ElementsAre("a", "b"));
}

TEST_F(StoryContentTest, TalkAboutAndTermQuestions) {
  // Without maxRecord the limit is 5. A value that is no number gives 0, and with 0 the item is
  // not a talk-about question.
  for (const auto& [attributes, limit] :
       {std::pair{"", 5}, {"maxRecord='2'", 2}, {"maxRecord='x'", 0}}) {
    const auto talk = ReadQuestion(MainIdea, fmt::format("<item type='Record' {}/>", attributes));
    EXPECT_EQ(talk->MaxRecord(), limit);
    EXPECT_EQ(talk->IsTalkAbout(), limit > 0);
  }

  // The item's one answer is not marked as correct, and the log line names the item by its id. The
  // choice itself is built from attributes, with no phrase inside.
  _app.ExpectLog("Missing answer in test! q7");
  const auto term = ReadQuestion(MainIdea,
                                 "<item id='q7'><answer term='kite' icon='kite.png' "
                                 "icon_scale='2.5' glossary='true'/></item>");
  EXPECT_DOUBLE_EQ(term->AnswerTextScale(), 1.5);
  EXPECT_TRUE(term->GlossaryActive());
  EXPECT_THAT(IconsOf(*term->GetChoice(0)), ElementsAre("kite.png", "-", "-"));
}

TEST_F(StoryContentTest, WritingContentIsSplitIntoItsSegmentsAndGapsAreLogged) {
  for (const char* line : {"GetParagraph missing: conclusion", "missing choice! reason2 ===> ",
                           "AssignTopicName failed: Dogs"}) {
    _app.ExpectLog(line);
  }
  Store("Tale - writing.xml", "<writing actor='Lessa' AudioSource='w.mp3'>" +
                                  Element("introduction", "Hi") + "<topic1 id='idea' chapter='2'>" +
                                  Element("choice", "Dogs") + Element("instruction", "Think") +
                                  Element("intro", "About dogs") +
                                  R"(<opinion1>
                 <opinion><phrase FrameStart="0"><word FrameEnd="10">I</word>
                   <word FrameEnd="20">think</word><word FrameEnd="30">so</word></phrase></opinion>
                 <reason1><phrase id="instruction">Because</phrase><phrase id="choice">yes</phrase>
                 </reason1>
                 <reason1_prompt><phrase>Why?</phrase></reason1_prompt>
                 <reason2><phrase id="instruction">And</phrase></reason2>
               </opinion1></topic1></writing>)");
  const auto story = Make<Writing>(StoryResources::Instance(), "Tale");
  _app.Run(story->WritingParts()[0]->PartialLoad());

  const Ref<WritingPart> part = story->CurrentWritingPart();
  ASSERT_TRUE(part->IsLoaded());
  EXPECT_FALSE(part->Topic2());
  EXPECT_EQ(part->Topic1()->Chapter, 2);
  const auto& opinion = *part->Topic1()->Opinion1;
  EXPECT_THAT(TextsOf({opinion.Opinion, opinion.OpinionShort, opinion.Reason1->Instruction,
                       opinion.Reason1->Choice, opinion.Reason2->Instruction}),
              ElementsAre("I think so", "so", "Why?", "yes", "And"));
  // The word "so" has no start of its own: it begins where "think" ends, at 20, and runs to 30.
  EXPECT_EQ(opinion.OpinionShort->TimeCodeAll(), TimeCode::FromFrames(20, 30));
}

TEST_F(StoryContentTest, AConclusionDistractorIsNarratedFromTheEndOfItsLeadIn) {
  // The second lead-in word of the last sentence has no end, and so the rest has no start.
  _content.Add("builtin/Sounds/lessaWriting.xml", R"(
      <writing actor="Lessa"><examples><conclusion>
        <phrase FrameStart="40"><word FrameEnd="45">In</word><word FrameEnd="50">conclusion,</word>
          <word FrameEnd="60">yes.</word></phrase>
        <phrase FrameStart="70"><word>In</word><word>conclusion,</word><word>no.</word></phrase>
      </conclusion></examples></writing>)");
  const auto alt = Make<WritingAlt>(*Make<View>(_app.GetWindow(), Rect(0, 0, 10, 10)));

  const auto& whole = alt->Examples().Conclusion;
  const auto& rest = alt->Examples().ConclusionDistractors;
  ASSERT_EQ(rest.size(), 2);
  EXPECT_EQ(whole.at(1)->GetTimeCode()->AudioStart(), TimeCode::FromFrames(70, 70).AudioStart());
  EXPECT_EQ(rest[0]->ToString(), "yes.");
  // The rest starts where the second lead-in word ends, at 50. The other sentence gives no such
  // end, so its rest starts at 0 although the whole sentence starts at 70.
  EXPECT_EQ(*rest[0]->GetTimeCode(), TimeCode::FromFrames(50, 60));
  EXPECT_EQ(rest[1]->ToString(), "no.");
  EXPECT_EQ(rest[1]->GetTimeCode()->AudioStart(), 0);
}

}  // namespace
}  // namespace Vesk
