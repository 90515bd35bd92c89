/*
 * Formats, compares and parses text by the rules of one current culture, using ICU. The culture is
 * read from the environment at first use, and its collator and date formats are made when first
 * needed. `SetCultureName` replaces the whole `Culture`, so nothing cached for the old one
 * remains. Dates pass through ICU as milliseconds since 1970 in GMT, in both directions.
 */
#include "engine/system/locale.h"

#include <unicode/coll.h>
#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>

#include "base/strings.h"

namespace Engine::Locale {
namespace {

icu::Locale FromName(std::string_view name) {
  // Cuts off the encoding and modifier: "de_AT.UTF-8@euro" becomes "de_AT", and "C.UTF-8" becomes
  // "C".
  const std::string plain(name.substr(0, name.find_first_of(".@")));
  const icu::Locale parsed = icu::Locale::createCanonical(plain.c_str());
  if (plain == "C" || plain == "POSIX" || parsed.isBogus() || *parsed.getLanguage() == '\0') {
    return icu::Locale::getUS();
  }
  return {parsed.getLanguage(), parsed.getCountry()};
}

std::string_view DeviceName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

struct Culture {
  icu::Locale locale;
  std::unique_ptr<icu::Collator> collator;
  /// By skeleton: the fields to show, which the culture puts in its own order.
  std::map<std::string, std::unique_ptr<icu::DateFormat>> dateFormats;
};

Culture& Current() {
  static Culture culture{.locale = FromName(DeviceName())};
  return culture;
}

// The piece only points at the text, which must outlive it.
icu::StringPiece AsPiece(std::string_view text) {
  return {text.data(), static_cast<int32_t>(text.size())};
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string result;
  return text.toUTF8String(result);
}

constexpr const char* DateSkeleton = "yMd";

DateTime Epoch() {
  return {1970, 1, 1};
}

const icu::DateFormat& DateFormatOf(const char* skeleton) {
  // A reference to the map's slot, so filling it below also caches the format. After a failure the
  // slot stays null and the next call tries again.
  std::unique_ptr<icu::DateFormat>& format = Current().dateFormats[skeleton];
  if (format) return *format;

  UErrorCode status = U_ZERO_ERROR;
  // ICU calls do nothing once `status` holds an error, so a failure here also shows as a null
  // format below.
  icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), Current().locale, status);
  // Moves the switch from the Julian calendar, by default in 1582, before every date, so that old
  // dates count as Gregorian too.
  calendar.setGregorianChange(std::numeric_limits<UDate>::lowest(), status);
  // Makes parsing reject 31 February instead of rolling it over into March.
  calendar.setLenient(false);
  format.reset(icu::DateFormat::createInstanceForSkeleton(skeleton, Current().locale, status));
  if (!format) throw std::runtime_error(std::string("No date format: ") + u_errorName(status));
  format->setCalendar(calendar);
  return *format;
}

std::string FormatDate(DateTime date, const char* skeleton) {
  icu::UnicodeString text;
  DateFormatOf(skeleton).format((date - Epoch()).TotalMilliseconds(), text);
  // Few fonts have the narrow blank that stands before "PM".
  return Replace(ToUtf8(text), "\u202F", " ");
}

}  // namespace

std::string LanguageCode() {
  return Current().locale.getLanguage();
}

std::string CultureName() {
  const std::string region = Current().locale.getCountry();
  return region.empty() ? LanguageCode() : LanguageCode() + "-" + region;
}

void SetCultureName(std::string_view name) {
  Current() = {.locale = FromName(name.empty() ? DeviceName() : name)};
}

int Compare(std::string_view a, std::string_view b) {
  Culture& culture = Current();
  UErrorCode status = U_ZERO_ERROR;
  if (!culture.collator) {
    culture.collator.reset(icu::Collator::createInstance(culture.locale, status));
  }
  // Without a collator the order falls back to plain bytes.
  if (!culture.collator) return a.compare(b);
  return culture.collator->compareUTF8(AsPiece(a), AsPiece(b), status);
}

std::string ToUpper(std::string_view text) {
  // The culture matters here: Turkish turns "i" into a dotted capital. The length can change too,
  // as "ß" becomes "SS".
  return ToUtf8(icu::UnicodeString::fromUTF8(AsPiece(text)).toUpper(Current().locale));
}

std::string ToLower(std::string_view text) {
  return ToUtf8(icu::UnicodeString::fromUTF8(AsPiece(text)).toLower(Current().locale));
}

std::string ShortDate(DateTime date) {
  return FormatDate(date, DateSkeleton);
}

std::string DateAndTime(DateTime date) {
  // The "j" lets the culture choose between 12 and 24 hours.
  return ShortDate(date) + " " + FormatDate(date, "jms");
}

std::string MonthAndYear(DateTime date) {
  return FormatDate(date, "yMMMM");
}

std::optional<DateTime> ParseDate(std::string_view text) {
  const std::string trimmed = Trim(text);
  constexpr size_t YearDigits = 4;
  // "2024-03-09" has its first hyphen at index 4 and is read as year first. "9-3-2024" has it at
  // index 1 and goes to the culture's format.
  if (trimmed.find('-') == YearDigits) return DateTime::Parse(trimmed);

  const auto source = icu::UnicodeString::fromUTF8(trimmed);
  icu::ParsePosition position;
  const UDate milliseconds = DateFormatOf(DateSkeleton).parse(source, position);
  // The whole text must be used: "3/9/2024x" stops at 8 of 9 characters and gives none. Empty text
  // needs its own test, since its position and length are both 0.
  if (source.isEmpty() || position.getIndex() != source.length()) return std::nullopt;
  return Epoch() + TimeSpan::FromMilliseconds(milliseconds);
}

}  // namespace Engine::Locale
