#pragma once

#include <array>

#include "resources/text_resource.h"

namespace Quendry {
class TextTable;
}

/// The framework's own texts. Each line of a list becomes a function of that name, such as
/// `SystemLanguage::Teacher::Ok()`, which gives the same shared text at every call.
namespace Quendry::SystemLanguage {

/// All the texts below, for translation.
TextTable& Table();

const Ref<TextResource>& QuendryCompany();

#define QUENDRY_TEXT(name, language, text) const Ref<TextResource>& name();

namespace User {
#include "resources/languages/user_texts.inc"
}  // namespace User

namespace Teacher {
#include "resources/languages/teacher_texts.inc"

/// The entries `Sun` to `Sat`.
const std::array<Ref<TextResource>, 7>& DaysOfWeek();

namespace HelpText {
#include "resources/languages/help_texts.inc"
}  // namespace HelpText
}  // namespace Teacher

#undef QUENDRY_TEXT

}  // namespace Quendry::SystemLanguage
