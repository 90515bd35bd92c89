#pragma once

#include <cstdint>
#include <string>

#include "ui/values/color.h"
#include "users/preferences/preference.h"

namespace Quendry {

/// A setting whose value of type `T` is cached, so that reading it costs nothing. Setting the value
/// that it already has writes nothing.
template <class T>
class TypedPreference : public Preference {
 public:
  const T& Value() const { return _value; }
  virtual void SetValue(T value) {
    if (value == _value) return;
    _value = std::move(value);
    SetPrefValue(Format(_value));
  }

  /// Changes the cache and not the file.
  void SetCachedValue(T value) { _value = std::move(value); }

  /// The value on disk.
  T SavedValue() const { return Parse(SavedPrefValue()); }

  void Refresh() override { _value = Parse(PrefValue()); }
  void UpdateFromPlexa(const PreferenceText& text) override { SetValue(Parse(text)); }

 protected:
  virtual T Parse(const PreferenceText& text) const = 0;
  virtual std::string Format(const T& value) const = 0;

 private:
  T _value{};
};

class BoolPreference : public TypedPreference<bool> {
 public:
  void Init(BasePreferences& set, std::string key, bool defaultValue);
  void Init(BasePreferences& set, std::string category, std::string key, bool defaultValue);

 protected:
  bool Parse(const PreferenceText& text) const override;
  std::string Format(const bool& value) const override;
};

class LongPreference : public TypedPreference<int64_t> {
 public:
  void Init(BasePreferences& set, std::string key, int64_t defaultValue);
  void Init(BasePreferences& set, std::string category, std::string key, int64_t defaultValue);

  /// The value, limited to what an `int` holds.
  int IntValue() const;

 protected:
  int64_t Parse(const PreferenceText& text) const override;
  std::string Format(const int64_t& value) const override;
};

class DoublePreference : public TypedPreference<double> {
 public:
  void Init(BasePreferences& set, std::string key, double defaultValue);
  void Init(BasePreferences& set, std::string category, std::string key, double defaultValue);

  /// Ignores a change of 0.01 or less.
  void SetValue(double value) override;

 protected:
  double Parse(const PreferenceText& text) const override;
  std::string Format(const double& value) const override;
};

class ColorPreference : public TypedPreference<Color> {
 public:
  void Init(BasePreferences& set, std::string key, Color defaultValue);
  void Init(BasePreferences& set, std::string category, std::string key, Color defaultValue);

  const Color& BaseValue() const { return Value(); }

  /// The value as "alpha,red,green,blue".
  std::string ColorString() const { return Format(Value()); }
  void SetColorString(const std::string& text) { SetValue(Parse(text)); }

 protected:
  Color Parse(const PreferenceText& text) const override;
  std::string Format(const Color& value) const override;
};

/// A text setting. Its text may be absent; `Value` then reads as empty.
class StringPreference : public Preference {
 public:
  void Init(BasePreferences& set, std::string key, std::string defaultValue);
  void Init(BasePreferences& set, std::string category, std::string key, std::string defaultValue);

  std::string Value() const { return _value.value_or(""); }
  virtual void SetValue(const PreferenceText& value);

  /// The cached text, which tells absent from empty.
  const PreferenceText& BaseValue() const { return _value; }
  /// Changes the cache and not the file.
  void SetCachedValue(PreferenceText value) { _value = std::move(value); }

  /// The value on disk.
  std::string SavedValue() const { return SavedPrefValue().value_or(""); }

  void Refresh() override { _value = PrefValue(); }
  void UpdateFromPlexa(const PreferenceText& text) override { SetValue(text); }

 private:
  PreferenceText _value;
};

}  // namespace Quendry
