/*
 * Feeds sample values to small helpers and compares the results: numbers and flags read from XML
 * attributes, clamping and remainders, shuffling, splitting text at bold tags, and conversions
 * between keys, characters and binding names. The tests are independent and have no fixture; the
 * last one needs a host because unknown key names are logged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "frame/events/key_info.h"
#include "frame/utils/number_utils.h"
#include "frame/utils/tag_handling.h"
#include "frame/utils/xml_utils.h"
#include "support/headless_host.h"

namespace Quendry {
namespace {

using testing::ElementsAre;

TEST(XmlUtils, ReadsNumbersInThePermissiveStyle) {
  // An empty expectation means that the text is refused. Brackets or a trailing minus make a
  // number negative, but not together with another sign. A fraction is accepted if it is zero, so
  // "12.0" gives 12 and "12.5" nothing; 2147483648 is one more than an int can hold.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {" 7 ", 7},   {"1,500", 1500}, {"(3)", -3},   {"3-", -3},         {"2e3", 2000},
      {"12.0", 12}, {"¤5", 5},       {"12.5", {}},  {"abc", {}},        {"", {}},
      {"(-3)", {}}, {",5", {}},      {"1.0,0", {}}, {"2147483648", {}}, {"1e400", {}},
  };
  pugi::xml_document document;
  const pugi::xml_node element = document.append_child("e");
  for (const auto& [text, expected] : cases) {
    Xml::SetAttribute(element, "n", text);
    EXPECT_EQ(XmlUtils::TryGetInt(element, "n"), expected) << text;
  }
  // This is 2^53 + 1, which a double cannot represent, so reading it by way of a double would
  // change the last digit.
  Xml::SetAttribute(element, "n", "9,007,199,254,740,993");
  EXPECT_EQ(XmlUtils::GetLongAttribute(element, "n", 0), 9'007'199'254'740'993);
  Xml::SetAttribute(element, "n", "(1,234.5)");
  EXPECT_EQ(XmlUtils::GetDoubleAttribute(element, "n", 0), -1234.5);
}

TEST(XmlUtils, TellsAbsentFromEmptyAndMalformed) {
  const XmlDocument document =
      Xml::Parse(R"(<r><a id="" on=" TRUE "/><b on="1">x<i>y</i></b></r>)");
  const pugi::xml_node a = document->child("r").child("a");
  const pugi::xml_node b = a.next_sibling();
  // An attribute that is present but empty is returned as it is; the default stands in just for a
  // missing one.
  EXPECT_EQ(XmlUtils::GetAttribute(a, "id", "default"), "");
  EXPECT_EQ(XmlUtils::GetAttribute(b, "id", "default"), "default");
  EXPECT_TRUE(XmlUtils::GetBoolAttribute(a, "on", false));
  EXPECT_FALSE(XmlUtils::GetBoolAttribute(b, "on", false));
  // The text compared includes that of nested elements: "x" and the "y" inside <i> make "xy".
  EXPECT_EQ(XmlUtils::GetElement(a.parent().children(), "xy"), b);
  // Given no value, this looks for the element that lacks the attribute. The first one has an
  // empty `id`, which counts as having it.
  EXPECT_EQ(XmlUtils::GetElement(a.parent().children(), "id", std::nullopt), b);
}

TEST(NumberUtils, ClampsAndWraps) {
  // With the bounds crossed, the first one wins.
  EXPECT_EQ(NumberUtils::RangeCheck(5, 10, 0), 10);
  EXPECT_EQ(NumberUtils::RangeCheck(0.5, 0, 1), 0.5);
  // The result takes the sign of the divisor, where the built-in % would give -1.
  EXPECT_EQ(NumberUtils::ActualModulo(-1, 5), 4);
  // The minus sign is counted: ten digits and the sign make 11. This value has no positive
  // counterpart in an int, so it cannot simply be negated.
  EXPECT_EQ(NumberUtils::NumDigits(std::numeric_limits<int>::min()), 11);
}

TEST(NumberUtils, ShufflesReachEveryOrder) {
  // The fixed seed makes the run repeatable. Three items have 3! = 6 orders, and 200 rounds leave
  // practically no chance of missing one.
  NumberUtils::Random().Seed(1);
  std::set<std::vector<int>> inPlace, copied;
  for (int round = 0; round < 200; ++round) {
    std::vector<int> items{1, 2, 3};
    copied.insert(NumberUtils::PureShuffle(items));
    NumberUtils::Shuffle(items);
    inPlace.insert(items);
  }
  EXPECT_EQ(inPlace.size(), 6u);
  EXPECT_EQ(copied, inPlace);
}

TEST(TagHandling, SplitsIntoRunsAndTags) {
  using enum TagHandling::TagValue;
  std::vector<std::pair<std::string, TagHandling::TagValue>> pieces;
  // Each call cuts the next piece off the front of `text`, which ends the loop once it is empty. A
  // tag is returned with an empty `first`, and plain text with None. The lone "<" in "1 < 2 "
  // opens no tag, so it stays in the run.
  for (std::string text = "1 < 2 <B>there</b>!", first; !text.empty();) {
    const auto tag = TagHandling::BreakOnTag(text, first);
    pieces.emplace_back(first, tag);
  }
  using testing::Pair;
  EXPECT_THAT(pieces, ElementsAre(Pair("1 < 2 ", None), Pair("", BoldOn), Pair("there", None),
                                  Pair("", BoldOff), Pair("!", None)));
}

TEST(KeyInfo, KnowsTheCharactersOfAUsKeyboard) {
  // Runs through the 95 printable ASCII characters, each of which must survive the way to a key
  // and back.
  for (char character = ' '; character <= '~'; ++character) {
    EXPECT_EQ(KeyInfo::FromAscii(character).Ascii(), character);
  }
  EXPECT_EQ(KeyInfo(KeyInfo::D2, KeyModifiers::Shift), KeyInfo::At);
  EXPECT_EQ(KeyInfo::Question.Ascii(), '?');
  EXPECT_EQ(KeyInfo::Add.Ascii(), '+');
  EXPECT_EQ(KeyInfo::Decimal.Ascii(), '.');
  EXPECT_EQ(KeyInfo::NumPad7.NumericValue(), 7);
  // ASCII has control codes for delete and return, but these keys do not count as characters.
  EXPECT_FALSE(KeyInfo::Delete.IsAscii());
  EXPECT_FALSE(KeyInfo::KeypadEnter.IsAscii());

  const KeyInfo save(KeyInfo::S, KeyModifiers::ControlShiftAlt);
  EXPECT_EQ(save.Ascii(), 's');
  EXPECT_NE(save, KeyInfo::S);
  EXPECT_EQ(save.ShortcutText(), "Ctrl+Atl+Shift+S");
  // The number is the ASCII code of the small "s".
  EXPECT_EQ(save.ToString(), "S[115]+ControlShiftAlt");
}

TEST(KeyInfo, ReadsBindingsAndLogsUnknownNames) {
  Testing::HeadlessHost host;
  // The parsed document is a temporary that lives until the end of this expression, so the key has
  // to be built from its element right here.
  const auto read = [](const char* xml) { return KeyInfo(Xml::Parse(xml)->first_child()); };
  EXPECT_EQ(read(R"(<b key="f5" keyModifier="control+shift"/>)"),
            KeyInfo(KeyInfo::F5, KeyModifiers::ControlShift));
  // An unknown key and an unknown modifier are logged separately, with the element's name and the
  // text; the result is then Empty.
  host.ExpectLog("Key xml not matched: b, Enter");
  host.ExpectLog("Modifier xml not matched: b, command");
  EXPECT_EQ(read(R"(<b key="Enter" keyModifier="command"/>)"), KeyInfo::Empty);
}

}  // namespace
}  // namespace Quendry
