// Judges the compiled stories and narrator files as they lie on the disk.

#include <gmock/gmock.h>

#include <pugixml.hpp>
#include <regex>
#include <set>

#include "base/paths.h"
#include "support/run_tool.h"

namespace {

namespace fs = std::filesystem;

// Divides the FrameStart and FrameEnd counts into seconds: frame 1225 lies at 1225 / 38.28125 = 32
// seconds.
constexpr double FramesPerSecond = 38.28125;

fs::path StoriesFolder() {
  return Base::Paths::Content() / "bundles/Veskora Shared/Stories";
}

// Searches both trees to the bottom and returns their .xml files in whatever order the file system
// yields them, so callers must not rely on that order. A folder that does not exist makes the
// iterator throw.
std::vector<fs::path> NarratedFiles() {
  std::vector<fs::path> files;
  for (const fs::path& folder : {StoriesFolder(), Base::Paths::Content() / "builtin/Sounds"}) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.path().extension() == ".xml") files.push_back(entry.path());
    }
  }
  return files;
}

pugi::xml_document Load(const fs::path& file) {
  pugi::xml_document document;
  // ASSERT_TRUE cannot be used in a function that returns a value. After a failed load the caller
  // goes on with an empty document, whose queries find nothing.
  EXPECT_TRUE(document.load_file(file.c_str())) << file;
  return document;
}

// Takes an XPath expression that must select attributes, since an element would yield an empty
// string. The multiset keeps repeated values, which lets callers compare how often each one
// occurs.
std::multiset<std::string> ValuesOf(const pugi::xml_document& document, const char* attributes) {
  std::multiset<std::string> values;
  for (const pugi::xpath_node& found : document.select_nodes(attributes)) {
    values.insert(found.attribute().value());
  }
  return values;
}

// Gives the name under which a word's recording is filed. An explicit key attribute wins;
// otherwise the text is reduced to lower-case letters, digits and apostrophes, so "Don’t!" becomes
// "don't".
std::string KeyOf(pugi::xml_node word) {
  if (const pugi::xml_attribute key = word.attribute("key")) return key.value();
  static const std::regex apostrophe("’");
  static const std::regex punctuation("[^A-Za-z0-9']");
  // The curly apostrophe has to be straightened first, because the second pattern would delete it
  // and leave "dont". That pattern also drops accented letters, so a word spelt with them needs a
  // key attribute unless its recording is named without them.
  std::string key =
      std::regex_replace(std::regex_replace(word.child_value(), apostrophe, "'"), punctuation, "");
  for (char& letter : key) letter = static_cast<char>(std::tolower(letter));
  return key;
}

TEST(StoriesTest, EveryFileIsWellFormedAndItsTimeCodesRiseWithinItsRecording) {
  const std::vector<fs::path> files = NarratedFiles();
  constexpr size_t Parts = 24;
  constexpr size_t FixtureFiles = 2;
  constexpr size_t NarratorFiles = 5;
  // 3 * 24 + 2 + 5 = 79. The exact count also keeps the loop below from passing on an empty
  // folder, and it must be raised when files are added.
  ASSERT_EQ(files.size(), 3 * Parts + FixtureFiles + NarratorFiles);

  for (const fs::path& file : files) {
    SCOPED_TRACE(file);
    EXPECT_EQ(Testing::RunTool({"xmllint", "--noout", file}).exitCode, 0);
    const pugi::xml_document document = Load(file);
    int previousEnd = 0;
    for (const pugi::xpath_node& word : document.select_nodes("//word")) {
      const int start = word.node().attribute("FrameStart").as_int();
      // Words may touch but not overlap: a start equal to the previous end is allowed. A missing
      // FrameEnd reads as 0 and fails the last check of this loop.
      ASSERT_GE(start, previousEnd);
      ASSERT_GE(start, word.parent().attribute("FrameStart").as_int());
      previousEnd = word.node().attribute("FrameEnd").as_int();
      ASSERT_GT(previousEnd, start);
    }

    const fs::path sound =
        file.parent_path() / document.first_child().attribute("AudioSource").value();
    EXPECT_NE(sound.stem(), file.stem());
    // The output format leaves the bare number of seconds, which std::stod can read.
    const Testing::ToolResult length = Testing::RunTool(
        {"ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", sound});
    ASSERT_EQ(length.exitCode, 0) << length.errors;
    // A second of silence closes each recording: more would mean that the times have drifted.
    EXPECT_NEAR(std::stod(length.output) - previousEnd / FramesPerSecond, 1.0, 0.3);
  }
}

TEST(StoriesTest, EveryWordHasItsRecordingAndEverySymbolItsPicture) {
  // These three are required whatever the stories contain. The set gathers the other paths
  // relative to the stories folder and drops repeats, so each file is looked up once.
  std::set<fs::path> needed = {"Icons/_.png", "Vocabulary/Lessa/_.mp3", "Vocabulary/Tovin/_.mp3"};
  for (const fs::path& file : NarratedFiles()) {
    const pugi::xml_document document = Load(file);
    // The speaker named on the root element selects the folder, so a word used by two speakers
    // needs two recordings.
    const fs::path voice =
        fs::path("Vocabulary") / document.first_child().attribute("actor").value();
    for (const pugi::xpath_node& word : document.select_nodes("//word | //entry")) {
      needed.insert(voice / (KeyOf(word.node()) + ".mp3"));
    }
    // Symbols are stored with their file extension, unlike words, which get ".mp3" appended.
    for (const std::string& symbol : ValuesOf(document, "//@icon | //@illustration")) {
      needed.insert(fs::path("Icons") / symbol);
    }
  }
  for (const fs::path& file : needed) EXPECT_TRUE(fs::exists(StoriesFolder() / file)) << file;
}

TEST(StoriesTest, TopicsFindTheirChaptersHintsAndGlossaryInTheirPart) {
  const std::string ending = " - writing.xml";
  int parts = 0;
  for (const fs::path& file : NarratedFiles()) {
    const std::string name = file.filename();
    // Leaves one writing file for each part; the glossary shares the ending but is loaded further
    // down, beside its part.
    if (!name.ends_with(ending) || name.starts_with("glossary")) continue;
    SCOPED_TRACE(file);
    ++parts;
    const fs::path folder = file.parent_path();
    const pugi::xml_document writing = Load(file);
    // Cuts the ending off to find the story itself: "X - writing.xml" leads to "X.xml" in the same
    // folder.
    const pugi::xml_document text =
        Load(folder / (name.substr(0, name.size() - ending.size()) + ".xml"));

    std::multiset<std::string> chapters;
    // Builds the id that the story uses, so chapter "2" has to match a paragraph "chapter-2" that
    // opens a new page. Comparing multisets also catches a chapter that is named twice or not at
    // all.
    for (const std::string& number : ValuesOf(writing, "//@chapter"))
      chapters.insert("chapter-" + number);
    EXPECT_EQ(ValuesOf(text, "/story/body/p[@newPage='true']/@id"), chapters);

    const std::multiset<std::string> hints = ValuesOf(writing, "//reason1/@id | //reason2/@id");
    EXPECT_EQ(hints.size(), 8u);
    const std::multiset<std::string> phrases = ValuesOf(text, "/story/body//phrase/@id");
    // A hint must point to exactly one phrase; with two of the same id the target would be
    // ambiguous.
    for (const std::string& hint : hints) EXPECT_EQ(phrases.count(hint), 1u) << hint;

    const std::multiset<std::string> marked = ValuesOf(text, "//@glossary");
    // A story may mark the same glossary word several times, so the marks are reduced to a set.
    // The entries stay a multiset: a doubled entry fails. Both are sorted, which makes the
    // comparison in order valid.
    EXPECT_THAT(
        std::set(marked.begin(), marked.end()),
        testing::ElementsAreArray(ValuesOf(Load(folder / ("glossary" + ending)), "//entry/@key")));
    EXPECT_THAT(ValuesOf(writing, "//opinion1//@icon | //opinion2//@icon"), testing::IsEmpty());
  }
  EXPECT_EQ(parts, 24);
}

}  // namespace
