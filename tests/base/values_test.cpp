/*
 * Pins down the edge cases of the value helpers: numbers, time spans, dates, text, JSON and
 * cryptography. Most cases are a literal input beside its exact result. The parsers tested here
 * answer bad input with an empty optional or a discarded value, whereas decryption throws. Loops
 * print the text at hand, so that a failure names its case.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "base/crypto.h"
#include "base/date_time.h"
#include "base/json.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "base/unicode.h"

namespace Base {
namespace {

using ::testing::ElementsAre;

TEST(NumbersTest, ConversionsAreDefinedForEveryValue) {
  EXPECT_EQ(ToInt(NAN), 0);
  EXPECT_EQ(ToInt(INFINITY), INT_MAX);
  EXPECT_EQ(ToInt(-2.9), -2);
  // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
  EXPECT_EQ(ParseInt(" +12 "), 12);
  for (const char* text : {"", "1.5", "12a", "+-1", "99999999999"}) {
    EXPECT_EQ(ParseInt(text), std::nullopt) << text;
  }
  EXPECT_EQ(FormatNumber(2.0), "2");
  EXPECT_EQ(ParseDouble(FormatNumber(1e21)), 1e21);
}

TEST(TimeSpanTest, RoundsToMillisecondsAndSaturates) {
  // 1000 / 24 is 41.67, which rounds to 42. In the next line a tie moves away from zero, from -2.5
  // to -3.
  EXPECT_EQ(TimeSpan::FromSeconds(1.0 / 24).TotalMilliseconds(), 42);
  EXPECT_EQ(TimeSpan::FromMilliseconds(-2.5).TotalMilliseconds(), -3);
  EXPECT_EQ(TimeSpan::FromSeconds(1e300) + TimeSpan::FromSeconds(1), TimeSpan::Max());
}

TEST(DateTimeTest, ReadsAndWritesTheStoredForms) {
  const DateTime moment(2024, 2, 29, 14, 5, 9);
  // The last form is five hours behind UTC: 09:05:09 there is 14:05:09 in UTC, the same moment as
  // the others.
  for (const char* text : {"2024-02-29 14:05:09", "2/29/2024 2:05:09 PM", "2024-02-29T14:05:09Z",
                           "2024-02-29T09:05:09.000-05:00"}) {
    EXPECT_EQ(DateTime::Parse(text), moment) << text;
  }
  for (const char* text : {"", "0000-00-00 00:00:00", "2023-02-29", "2024-01-01 25:00", "1/2"}) {
    EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
  }
  EXPECT_EQ(moment.ToString("dddd, MMM d 'day' yy h:mm tt"), "Thursday, Feb 29 day 24 2:05 PM");
  // 2025 has no 29 February, so the day falls back to the 28th.
  EXPECT_EQ(moment.AddYears(1), DateTime(2025, 2, 28, 14, 5, 9));
}

TEST(DateTimeTest, ConvertsAcrossAChangeToSummerTime) {
  // The rule moves the clocks forward on the second Sunday in March, which is 10 March in 2024. By
  // 3:30 that day the offset is four hours and not five, which gives 7:30. Without tzset() the C
  // library might go on using the earlier zone.
  setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
  tzset();
  const DateTime utc = DateTime(2024, 3, 10, 3, 30).ToUniversalTime();
  EXPECT_EQ(utc, DateTime(2024, 3, 10, 7, 30));
  // The repeated ToUniversalTime() must leave a time that is already UTC as it is.
  EXPECT_EQ(utc.ToUniversalTime().ToLocalTime(), DateTime(2024, 3, 10, 3, 30));
}

TEST(StringsTest, HandleTextBeyondAscii) {
  EXPECT_TRUE(EqualsIgnoreCase("ZOË", "zoë"));
  EXPECT_EQ(Trim("\u00A0a b\n"), "a b");
  EXPECT_EQ(Trim("“a”.", "“”."), "a");
  EXPECT_EQ(Utf16Length("é😀"), 3);
  // The emoji takes two UTF-16 units, so a cut after two units would split it. The half is
  // dropped.
  EXPECT_EQ(Utf16Substring("é😀x", 0, 2), "é");
  EXPECT_EQ(ToUtf8(ToUtf16("é😀")), "é😀");
  EXPECT_THAT(SplitLines("a\r\n\nb\n"), ElementsAre("a", "", "b"));
  // Inserted text is not scanned again, so the "{0}" from the second argument stays. Doubled
  // braces become single ones, and a number without an argument is left alone.
  EXPECT_EQ(FillPlaceholders("{1}{0} {{0}} {2}", {"a", "{0}"}), "{0}a {0} {2}");
}

TEST(JsonTest, ReadsRecordsTolerantly) {
  const JsonValue record = Json::Parse(R"({"ID": "12", "name": 7, "none": null})");
  EXPECT_EQ(Json::GetInt64(record, "id"), 12);
  EXPECT_EQ(Json::GetString(record, "Name"), "7");
  EXPECT_EQ(Json::GetString(record, "none"), std::nullopt);
  EXPECT_TRUE(Json::Parse("{").is_discarded());
  // The brackets balance, so it is the depth of nesting that gets this text refused.
  EXPECT_TRUE(Json::Parse(std::string(5000, '[') + std::string(5000, ']')).is_discarded());
}

TEST(CryptoTest, MatchesPublishedVectorsAndRefusesDamage) {
  EXPECT_EQ(Crypto::ToHex(Crypto::DeriveKey("password", "salt", 2, 20)),
            "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");  // RFC 6070
  EXPECT_EQ(Crypto::ToBase64("fooba"), "Zm9vYmE=");
  EXPECT_EQ(Crypto::FromBase64("Zm9v\nYg=="), "foob");
  for (const char* text : {"Zm9", "Z=9v", "====", "Zm9!"}) {
    EXPECT_EQ(Crypto::FromBase64(text), std::nullopt) << text;
  }
  const std::string key(32, 'k');
  const std::string iv(16, 'i');
  const std::string sealed = Crypto::EncryptAes256Cbc("secret", key, iv);
  EXPECT_EQ(Crypto::DecryptAes256Cbc(sealed, key, iv), "secret");
  // Ciphertext in this mode is a whole number of 16-byte blocks, so one byte less cannot be
  // decrypted.
  EXPECT_THROW(Crypto::DecryptAes256Cbc(sealed.substr(1), key, iv), CryptoError);
}

}  // namespace
}  // namespace Base
