/*
 * Parses stories written as outlines and checks what becomes of them: sentences, spoken text,
 * cards, symbols and reading grade. One short part that keeps the rules serves as the base. Tests
 * of the rules swap one piece of it for a faulty one and expect an error with the right line and
 * reason. Parsing comes first and the checks work on the parsed part, so an error can come from
 * either step. The symbol table and the text measurer belong to the fixture and are shared by its
 * helpers.
 */
#include <gmock/gmock.h>

#include "content/stories/part_checks.h"
#include "content/stories/reading_level.h"
#include "content/stories/symbol_placement.h"

namespace Content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view GoodPart = R"(section 1: Lost
  Ada lost her red hat. The wind took it from Ada.
section 2: Found
  A dog had the hat. He sat on it.
page:
  Ada went home.
glossary:
  word hat: it goes on your head.
  word wind: moving air.
  word dog: a pet.
  word home: where you live.
topic character: Ada.
  chapter: 1
  think: Think about Ada.
  intro: I will write about [Ada].
  opinion: I think Ada is [careless].
    reason: Ada is careless because she loses her [hat].
      hint: lost her
    reason: She is careless because the [wind] takes it.
      hint: The wind
    conclusion: In conclusion, Ada should [take care].
  opinion: I think Ada is [lucky].
    reason: She is lucky because a [dog] has it.
      hint: A dog
    reason: She is lucky because she gets [home].
      hint: went home
    conclusion: In conclusion, it ends [well].
topic idea: hats.
  chapter: 2
  think: Think about hats.
  intro: I will write about [hats].
  opinion: I think hats are [good].
    reason: Hats are good because they are [red].
      hint: red hat
    reason: Hats are good because dogs [sit] on them.
      hint: He sat
    conclusion: In conclusion, wear a [hat].
  opinion: I think hats are [bad].
    reason: Hats are bad because they get [lost].
      hint: lost her
    reason: Hats are bad because they [fly].
      hint: The wind
    conclusion: In conclusion, wear a [hood].
)";

class StorySourcesTest : public testing::Test {
 protected:
  StorySourcesTest() {
    // An entry may list several words for one symbol, as "dog dogs" does. Both then lead to
    // dog.png.
    _symbols.Add(
        ParseOutline("symbol hat: 👒\nsymbol wind: 🌬️\nsymbol dog dogs: 🐕\n"
                     "symbol home: 🏠\nsymbol red: 🔴",
                     "symbols.txt"));
  }

  Part Compile(std::string_view source) const {
    Part part = ParsePart(ParseOutline(source, "part.txt"), _symbols);
    // "Ada" is the one name that a reason may begin with here.
    CheckPart(part, {"Ada"}, _fit);
    return part;
  }

  std::vector<std::string> SymbolsOf(std::string_view text) const {
    std::vector<std::string> files;
    for (const Symbol* symbol : PlaceSymbols(ParsePassage(text, {}), _symbols, _fit)) {
      // Gives one entry for each word, left empty where no symbol is placed, so that places in the
      // list match places in the text.
      files.push_back(symbol != nullptr ? symbol->file : "");
    }
    return files;
  }

  SymbolTable _symbols;
  TextFit _fit{PageFontFile};
};

TEST_F(StorySourcesTest, TextIsCutIntoSentencesAndSpokenInPlainWords) {
  // The full stop of "Mr." must not end a sentence, while the one after "Cho" must. The mark in
  // angle brackets becomes the id of the sentence after it, and the square brackets make a card.
  const Passage passage =
      ParsePassage(R"("Stop!" said Mr. Cho. <late> It's 4(four) o'clock, well-fed [old dog].)", {});

  ASSERT_EQ(passage.phrases.size(), 2u);
  EXPECT_EQ(passage.phrases[0].Text(), "“Stop!” said Mr. Cho.");
  EXPECT_EQ(passage.phrases[1].id, "late");
  EXPECT_EQ(SpokenText(passage), "stop! said mister cho. it's four o'clock, well fed old dog.");
  EXPECT_THAT(passage.Cards(), ElementsAre("old dog."));
  std::vector<std::string> keys;
  for (const Word& word : passage.Words()) keys.push_back(word.key);
  // Keys are in lower case without outer punctuation or hyphens. The figure keeps its spoken form
  // beside it, as "4^four".
  EXPECT_THAT(keys, ElementsAre("stop", "said", "mr", "cho", "it's", "4^four", "o'clock", "wellfed",
                                "old", "dog"));
}

TEST_F(StorySourcesTest, AReasonIsSplitAfterBecauseAndNamesTheSentenceThatProvesIt) {
  const Part part = Compile(GoodPart);

  const Reason& reason = part.topics[0].opinions[0].reasons[1];
  EXPECT_EQ(reason.sentence.phrases.at(0).Text(), "She is careless because");
  EXPECT_EQ(reason.sentence.phrases.at(1).Text(), "the wind takes it.");
  const Passage& paragraph = part.pages[0].paragraphs[1];
  EXPECT_EQ(paragraph.phrases.at(1).id, reason.hintId);
  EXPECT_NE(paragraph.phrases.at(0).id, reason.hintId);
}

TEST_F(StorySourcesTest, ABrokenRuleIsReportedWithItsLine) {
  std::string fiveLines = "Ada went home.";
  for (int count = 0; count < 8; ++count) fiveLines += " She sat down by the fire to get warm.";
  const struct {
    std::string from, to;
    int line;
    std::string reason;
  } cases[] = {
      {"Ada went home.", fiveLines, 5, "takes 5 lines"},
      {"Ada went home.", "Ada went home.\n  Up.\n  In.\n  Out.", 5, "3 paragraphs"},
      {"Ada went home.", "Ada went home at 4.", 6, "how 4 is spoken"},
      {"Ada went home.", "Ada went home to the café.", 6, "cannot read \"café.\""},
      {"  Ada went home.", "   Ada went home.", 6, "indent"},
      {"page:\n", "", 3, "last page"},
      {"A dog had", "A cat had", 10, "never use this word"},
      {"  word home: where you live.\n", "", 7, "four or eight"},
      {"topic idea", "topic character", 28, "must differ"},
      {"topic idea", "topic thing", 28, "a topic is"},
      {"chapter: 2", "chapter: 3", 28, "exactly one page"},
      {"I think Ada is [lucky]", "Ada is [lucky]", 22, "begins with \"I think\""},
      {"lucky because a", "lucky as a", 23, "needs \"because\""},
      {"hint: A dog", "hint: hat", 24, "2 hold"},
      {"hint: A dog", "hint: A bird", 24, "0 hold"},
      {"ends [well]", "ends well", 27, "1 to 4 cards"},
      {"ends [well]", "[ends] [well]", 27, "between two cards"},
      {"it ends [well]", "[well] is [well]", 27, "two cards read"},
      {"it ends [well]", "[everything ends wonderfully]", 27, "does not fit on a card"},
  };
  for (const auto& [from, to, line, reason] : cases) {
    std::string source(GoodPart);
    // Only the first match is replaced. The piece must occur in the good part, since `replace`
    // throws out_of_range when `find` has found nothing.
    source.replace(source.find(from), from.size(), to);
    EXPECT_THAT([&] { Compile(source); },
                ThrowsMessage<SourceError>(testing::AllOf(
                    HasSubstr("part.txt:" + std::to_string(line) + ":"), HasSubstr(reason))))
        << to;
  }
}

TEST_F(StorySourcesTest, APartIsRefusedThatIsTooShortTooLongOrTooHardToRead) {
  // The sentence has 13 words, so three in a row give a page 39. The blank at its start is needed:
  // with the one after "page:" it makes the indent of two.
  const std::string easy = " Ada and her mom ran to the shop to get milk and bread.";
  const std::string hard = " Ada considered extraordinary opportunities unavailable elsewhere.";
  // The good part with more pages after its first two.
  const auto withPages = [](int pages, const std::string& paragraph) {
    std::string source(GoodPart);
    // The first added page keeps "Ada went home.", the sentence that the hint "went home" points
    // to.
    std::string added = "page:\n " + paragraph + " Ada went home.\n";
    for (int page = 1; page < pages; ++page) added += "page:\n " + paragraph + "\n";
    const std::string_view last = "page:\n  Ada went home.\n";
    return source.replace(source.find(last), last.size(), added);
  };
  const auto check = [this](const std::string& source) {
    // Only parsing and the check of length and level run here, so the rules on how a page is laid
    // out do not get in the way.
    CheckLengthAndLevel(ParsePart(ParseOutline(source, "part.txt"), _symbols));
  };
  // Six added pages make 8 with the first two. Their text has 6 times 39 words, 3 for "Ada went
  // home." and 20 from the first two pages, 257 in all.
  EXPECT_NO_THROW(check(withPages(6, easy + easy + easy)));

  // Each case breaks one limit and keeps within the others. Five added pages make 7, but still
  // have 218 words. One sentence a page gives 101 words, and ten pages of three give 413. The hard
  // sentence brings the text to 293 words, so only the grade is left to complain about.
  const struct {
    std::string source, reason;
  } cases[] = {
      {withPages(5, easy + easy + easy), "8 to 12 pages, not 7"},
      {withPages(6, easy), "200 to 350 words"},
      {withPages(10, easy + easy + easy), "200 to 350 words"},
      {withPages(6, easy + easy + easy + hard), "the reading grade is"},
  };
  for (const auto& [source, reason] : cases) {
    EXPECT_THAT([&] { check(source); }, ThrowsMessage<SourceError>(HasSubstr(reason))) << reason;
  }
}

TEST_F(StorySourcesTest, AReasonMayOnlyBeginWithAListedName) {
  EXPECT_THAT([&] { CheckPart(Compile(GoodPart), {}, _fit); },
              ThrowsMessage<SourceError>(HasSubstr("part.txt:17: error: add Ada")));
}

TEST_F(StorySourcesTest, SymbolsFollowTheTableAndNeverOverlap) {
  // Braces choose the symbol by hand: "home{hat}" shows the hat, and "wind{}" shows none. "Dogs"
  // and "dog's" find the dog in spite of the capital and the ending.
  EXPECT_THAT(SymbolsOf("Dogs like the dog's home{hat} and wind{}."),
              ElementsAre("dog.png", "", "", "dog.png", "hat.png", "", ""));
  // Both words have a symbol, but the two would overlap, so only the hat is placed. Braces on
  // "red" turn the choice around, and the hat gives way.
  EXPECT_THAT(SymbolsOf("a red hat"), ElementsAre("", "", "hat.png"));
  EXPECT_THAT(SymbolsOf("a red{red} hat"), ElementsAre("", "red.png", ""));
}

TEST_F(StorySourcesTest, TheReadingGradeCountsWordsAndSyllables) {
  const std::pair<const char*, int> words[] = {
      {"made", 1},  {"walked", 1}, {"makes", 1},   {"the", 1},   {"little", 2},      {"waited", 2},
      {"boxes", 2}, {"going", 2},  {"station", 2}, {"radio", 3}, {"extinguisher", 4}};
  for (const auto& [word, syllables] : words) EXPECT_EQ(CountSyllables(word), syllables) << word;

  // The text has 8 words in 2 sentences and 12 syllables, 6 in each sentence. That gives 1.56 +
  // 17.7 - 15.59, a grade of 3.67.
  EXPECT_NEAR(ReadingGrade({ParsePassage("The little dog waited. Nobody came for her.", {})}),
              0.39 * 8 / 2 + 11.8 * 12 / 8 - 15.59, 1e-9);
}

}  // namespace
}  // namespace Content
