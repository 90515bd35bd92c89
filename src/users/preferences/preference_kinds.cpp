#include "users/preferences/preference_kinds.h"

#include <fmt/format.h>

#include <cmath>

#include "base/numbers.h"
#include "base/strings.h"

namespace Quendry {
namespace {

std::optional<Color> ParseChannels(const PreferenceText& text) {
  const std::vector<std::string> parts = Split(text.value_or(""), ',');
  if (parts.size() < 4) return std::nullopt;
  const auto channel = [&parts](size_t index) {
    const int value = ParseInt(parts[index]).value_or(0);
    return value >= 0 && value <= 255 ? value : 0;
  };
  return Color(channel(0), channel(1), channel(2), channel(3));
}

}  // namespace

void BoolPreference::Init(BasePreferences& set, std::string key, bool defaultValue) {
  Init(set, DefaultCategory, std::move(key), defaultValue);
}

void BoolPreference::Init(BasePreferences& set, std::string category, std::string key,
                          bool defaultValue) {
  // Stored files and the server know defaults with a capital, and set values without.
  Preference::Init(set, std::move(category), std::move(key), "bool",
                   defaultValue ? "True" : "False");
}

bool BoolPreference::Parse(const PreferenceText& text) const {
  return text && EqualsIgnoreCase(*text, "true");
}

std::string BoolPreference::Format(const bool& value) const {
  return value ? "true" : "false";
}

void LongPreference::Init(BasePreferences& set, std::string key, int64_t defaultValue) {
  Init(set, DefaultCategory, std::move(key), defaultValue);
}

void LongPreference::Init(BasePreferences& set, std::string category, std::string key,
                          int64_t defaultValue) {
  Preference::Init(set, std::move(category), std::move(key), "long", Format(defaultValue));
}

int LongPreference::IntValue() const {
  return ToInt(static_cast<double>(Value()));
}

int64_t LongPreference::Parse(const PreferenceText& text) const {
  return ParseInt64(text.value_or("")).value_or(ParseInt64(*DefaultValue()).value_or(0));
}

std::string LongPreference::Format(const int64_t& value) const {
  return std::to_string(value);
}

void DoublePreference::Init(BasePreferences& set, std::string key, double defaultValue) {
  Init(set, DefaultCategory, std::move(key), defaultValue);
}

void DoublePreference::Init(BasePreferences& set, std::string category, std::string key,
                            double defaultValue) {
  Preference::Init(set, std::move(category), std::move(key), "double", Format(defaultValue));
}

void DoublePreference::SetValue(double value) {
  constexpr double kTolerance = 0.01;
  if (std::abs(value - Value()) <= kTolerance) return;
  TypedPreference::SetValue(value);
}

double DoublePreference::Parse(const PreferenceText& text) const {
  return ParseDouble(text.value_or("")).value_or(ParseDouble(*DefaultValue()).value_or(0));
}

std::string DoublePreference::Format(const double& value) const {
  return FormatNumber(value);
}

void ColorPreference::Init(BasePreferences& set, std::string key, Color defaultValue) {
  Init(set, DefaultCategory, std::move(key), defaultValue);
}

void ColorPreference::Init(BasePreferences& set, std::string category, std::string key,
                           Color defaultValue) {
  Preference::Init(set, std::move(category), std::move(key), "color", Format(defaultValue));
}

Color ColorPreference::Parse(const PreferenceText& text) const {
  return ParseChannels(text).value_or(ParseChannels(DefaultValue()).value_or(Colors::Transparent));
}

std::string ColorPreference::Format(const Color& value) const {
  return fmt::format("{},{},{},{}", value.A, value.R, value.G, value.B);
}

void StringPreference::Init(BasePreferences& set, std::string key, std::string defaultValue) {
  Init(set, DefaultCategory, std::move(key), std::move(defaultValue));
}

void StringPreference::Init(BasePreferences& set, std::string category, std::string key,
                            std::string defaultValue) {
  Preference::Init(set, std::move(category), std::move(key), UserFile::TypeString,
                   std::move(defaultValue));
}

void StringPreference::SetValue(const PreferenceText& value) {
  if (value == _value) return;
  _value = value;
  SetPrefValue(value);
}

}  // namespace Quendry
