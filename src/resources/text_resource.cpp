/*
 * Keeps a native text beside an optional current one, and builds new resources from old ones.
 * `Init` sets both to the same string; comparisons then look only at the native text, while
 * replacing and joining work on the current one. The derived resources are new objects, so the
 * sources stay as they were.
 */
#include "resources/text_resource.h"

#include "base/strings.h"
#include "engine/system/locale.h"

namespace Quendry {

const Ref<TextResource>& TextResource::Empty() {
  static const auto text = Make<TextResource>(LanguageId::DoNotLocalize, "");
  return text;
}

const Ref<TextResource>& TextResource::Space() {
  static const auto text = Make<TextResource>(LanguageId::DoNotLocalize, " ");
  return text;
}

void TextResource::Init(std::string text) {
  Init(LanguageId::UserLanguage, std::move(text));
}

void TextResource::Init(LanguageId language, std::string text) {
  _language = language;
  // Copied, not moved, because the next step still needs `text`.
  _nativeText = text;
  _text = std::move(text);
}

int TextResource::CompareTo(const TextResource& other) const {
  return _nativeText.compare(other._nativeText);
}

int TextResource::CompareTo(std::string_view other) const {
  return Engine::Locale::Compare(_nativeText, other);
}

Ref<TextResource> TextResource::ReplaceText(std::string_view find, std::string_view replace) const {
  // The result becomes the native text of the new resource too, so the new one is compared by its
  // replaced words.
  return Make<TextResource>(_language, Replace(Text(), find, replace));
}

Ref<TextResource> TextResource::Concat(const std::vector<Part>& parts, bool insertSpace) {
  std::string text;
  for (const Part& part : parts) {
    // Tests what is written so far, not the part: "", "a", "", "b" gives "a", then "a ", then "a
    // b" with two blanks.
    if (insertSpace && !text.empty()) text += ' ';
    text += part.Value;
  }
  return Make<TextResource>(std::move(text));
}

Ref<TextResource> TextResource::Concat(Part one, Part two) {
  return Concat({std::move(one), std::move(two)}, true);
}

Ref<TextResource> TextResource::Concat(Part one, Part two, Part three) {
  return Concat({std::move(one), std::move(two), std::move(three)}, true);
}

}  // namespace Quendry
