/*
 * Builds the framework's text tables and the functions that read them from the same lists. Each
 * list is included twice under different meanings of `QUENDRY_TEXT`: first as table rows, then as
 * function definitions. Both use the entry's name as the key, so a function cannot ask for a row
 * that its list lacks.
 */
#include "resources/languages/system_language.h"

#include "resources/languages/text_table.h"

namespace Quendry::SystemLanguage {
namespace {

#define QUENDRY_TEXT(name, language, text) {#name, LanguageId::language, text},

TextTable& UserTable() {
  static const std::initializer_list<TextTable::Definition> entries = {
#include "resources/languages/user_texts.inc"
  };
  static TextTable table("User", entries);
  return table;
}

TextTable& HelpTable() {
  static const std::initializer_list<TextTable::Definition> entries = {
#include "resources/languages/help_texts.inc"
  };
  static TextTable table("HelpText", entries);
  return table;
}

// Nesting the help table here gives its entries keys that begin with
// "SystemLanguage+Teacher+HelpText.".
TextTable& TeacherTable() {
  static const std::initializer_list<TextTable::Definition> entries = {
#include "resources/languages/teacher_texts.inc"
  };
  static TextTable table("Teacher", entries, {&HelpTable()});
  return table;
}

#undef QUENDRY_TEXT

}  // namespace

TextTable& Table() {
  static TextTable table("SystemLanguage",
                         {{"QuendryCompany", LanguageId::DoNotLocalize, "Quendry Company"}},
                         {&UserTable(), &TeacherTable()});
  return table;
}

const Ref<TextResource>& QuendryCompany() {
  return Table().Entry("QuendryCompany");
}

const std::array<Ref<TextResource>, 7>& Teacher::DaysOfWeek() {
  // The array holds references to the table's own texts, so later translations show through it.
  static const std::array days{Sun(), Mon(), Tue(), Wed(), Thu(), Fri(), Sat()};
  return days;
}

// `OwnTable` is resolved in the namespace around each include, which lets one macro body serve
// three tables.
#define QUENDRY_TEXT(name, language, text) \
  const Ref<TextResource>& name() {        \
    return OwnTable().Entry(#name);        \
  }

namespace User {
constexpr auto OwnTable = UserTable;
#include "resources/languages/user_texts.inc"
}  // namespace User

namespace Teacher {
constexpr auto OwnTable = TeacherTable;
#include "resources/languages/teacher_texts.inc"
}  // namespace Teacher

namespace Teacher::HelpText {
// Hides the `OwnTable` of the enclosing `Teacher` namespace.
constexpr auto OwnTable = HelpTable;
#include "resources/languages/help_texts.inc"
}  // namespace Teacher::HelpText

#undef QUENDRY_TEXT

}  // namespace Quendry::SystemLanguage
