#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "resources/languages/language_id.h"

namespace Quendry {

/// A text that a user sees or hears. Texts of the tables are shared by the whole program and may be
/// translated at any time, so take `Text()` at the moment of showing it.
class TextResource : public Object {
 public:
  /// One item of `Concat`: a string, or the current text of a resource. A null one is empty.
  struct Part {
    Part(std::nullptr_t) {}
    Part(const char* text) : Value(text) {}
    Part(std::string text) : Value(std::move(text)) {}
    Part(const Ref<TextResource>& text) : Value(text ? text->Text() : std::string()) {}

    std::string Value;
  };

  static const Ref<TextResource>& Empty();
  static const Ref<TextResource>& Space();

  /// A text in the user's language.
  void Init(std::string text);
  void Init(LanguageId language, std::string text);

  /// The English text, as written in the code.
  const std::string& NativeText() const { return _nativeText; }
  void SetNativeText(std::string text) { _nativeText = std::move(text); }

  LanguageId Language() const { return _language; }
  void SetLanguage(LanguageId language) { _language = language; }

  /// The current text, or the native one when there is none.
  const std::string& Text() const { return _text ? *_text : _nativeText; }
  void SetText(std::optional<std::string> text) { _text = std::move(text); }

  /// Whether there is a current text: true until a translation is removed.
  bool AltLanguageAssigned() const { return _text.has_value(); }

  std::string ToString() const { return Text(); }

  /// Orders two resources by the code units of their native texts.
  int CompareTo(const TextResource& other) const;
  /// Orders the native text and a string as the device's language does.
  int CompareTo(std::string_view other) const;

  /// A new text of the same language: the current text with every `find` replaced.
  Ref<TextResource> ReplaceText(std::string_view find, std::string_view replace) const;

  /// The parts joined into a new text in the user's language. With `insertSpace`, which the short
  /// forms imply, a blank precedes each part once something has been written.
  static Ref<TextResource> Concat(const std::vector<Part>& parts, bool insertSpace);
  static Ref<TextResource> Concat(Part one, Part two);
  static Ref<TextResource> Concat(Part one, Part two, Part three);

 private:
  std::string _nativeText;
  LanguageId _language = LanguageId::UserLanguage;
  std::optional<std::string> _text;
};

}  // namespace Quendry
