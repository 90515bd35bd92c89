#pragma once

#include <vector>

#include "app/shell/content/question_type.h"
#include "app/writing/writing_pages.h"
#include "resources/text_resource.h"

/// The app's own texts. Each line of a list becomes a function of that name, such as
/// `English::Hint()`, which gives the same shared text at every call.
namespace Vesk::English {

#define VESK_TEXT(name, language, text) const Ref<TextResource>& name();

#include "app/shell/assets/english_texts.inc"

namespace Speech {
#include "app/shell/assets/speech_texts.inc"
}  // namespace Speech

namespace Settings {
#include "app/shell/assets/settings_texts.inc"
}  // namespace Settings

#undef VESK_TEXT

namespace VeskHelpText {
const Ref<TextResource>& ProgramTab();
}  // namespace VeskHelpText

/// `Version` with the program's version filled in.
Ref<TextResource> VersionLine();

/// The lines of the About box that say whose pictures, fonts and voices the app uses.
const std::vector<Ref<TextResource>>& Credits();

/// Throws `std::logic_error` for a value outside the enumeration.
const Ref<TextResource>& GetTypeCaption(QuestionType type);
/// Empty for a page without a subtitle.
Ref<TextResource> GetWritingCaption(WritingPages page);

}  // namespace Vesk::English
