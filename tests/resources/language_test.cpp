#include <regex>
#include <set>

#include "engine/system/locale.h"
#include "resource_fixture.h"
#include "resources/embedded.h"
#include "resources/languages/system_language.h"
#include "resources/languages/translation.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;
namespace User = SystemLanguage::User;

class LanguageTest : public ResourceFixture {
 protected:
  ~LanguageTest() override { Reset(); }

  static void Reset() {
    Engine::Locale::SetCultureName("");
    SystemLanguage::RemoveTranslation(SystemLanguage::Table(), LanguageId::SystemLanguage);
    SystemLanguage::RemoveTranslation(SystemLanguage::Table(), LanguageId::UserLanguage);
  }

  Ref<ResourceFile> StartOnDevice(const char* culture) {
    Reset();
    Engine::Locale::SetCultureName(culture);
    return Make<ResourceFile>("App/Resources", &_english);
  }

  TextTable _speech{"Speech", {{"Hello", LanguageId::UserLanguage, "Hello"}}};
  TextTable _english{"English",
                     {{"Title", LanguageId::UserLanguage, "Title"},
                      {"Report", LanguageId::SystemLanguage, "Report"}},
                     {&_speech}};
};

std::multiset<std::string> Placeholders(const std::string& text) {
  const std::regex placeholder(R"(\[\w+\]|\{\w+\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

TEST_F(LanguageTest, TeacherTextsFollowTheDevice) {
  const std::pair<const char*, const char*> cases[] = {
      {"de-AT", "Markierungsfarbe"}, {"es-MX", "Color del resalte"}, {"pt-BR", "Cor do destaque"},
      {"en-GB", "Highlight colour"}, {"en-US", "Highlight color"},   {"fr-FR", "Highlight color"}};
  for (const auto& [culture, text] : cases) {
    StartOnDevice(culture);
    EXPECT_EQ(Teacher::HighlightColor()->Text(), text) << culture;
    EXPECT_EQ(Teacher::DaysOfWeek().front()->Text(), "Sun");
    EXPECT_EQ(User::Yes()->Text(), "Yes");
  }

  Engine::Locale::SetCultureName("de-DE");
  Make<ResourceFile>("App/Resources")->SetLanguage("de");
  EXPECT_EQ(Teacher::Cancel()->Text(), "Cancel");
  EXPECT_EQ(User::Cancel()->Text(), "Cancel");
}

TEST_F(LanguageTest, StudentTextsFollowTheUsersLanguage) {
  _content.Add("builtin/Languages/es/es.xml", R"(<language><English value="no">
      <Title value="Título">ignored</Title> <Report>ignored</Report> <Unknown>x</Unknown>
      <Speech><Hello>Hola</Hello></Speech></English></language>)");
  _content.Add("builtin/Languages/es-MX/es.xml", "<l><English><Title>Nombre</Title></English></l>");
  _content.Add("builtin/Languages/pt/pt.xml", "<language>");

  const Ref<ResourceFile> file = StartOnDevice("en-US");
  file->SetLanguage("es");
  EXPECT_EQ(_english.Entry("Title")->Text(), "Título");
  EXPECT_EQ(_english.Entry("Report")->Text(), "Report");
  EXPECT_EQ(_speech.Entry("Hello")->Text(), "Hola");
  EXPECT_EQ(Teacher::DaysOfWeek().back()->Text(), "Sáb");
  EXPECT_EQ(file->Localization()->Folder(), "Languages/es");

  file->SetLanguage("en");
  EXPECT_EQ(_speech.Entry("Hello")->Text(), "Hello");
  EXPECT_EQ(User::Yes()->Text(), "Yes");
  EXPECT_FALSE(file->Localization());

  StartOnDevice("es-MX")->SetLanguage("es");
  EXPECT_EQ(_english.Entry("Title")->Text(), "Nombre");

  file->SetLanguage("pt");
  EXPECT_EQ(User::Yes()->Text(), "Sim");
  EXPECT_EQ(_english.Entry("Title")->Text(), "Title");
  EXPECT_THAT(TakeLog(), testing::ElementsAre(testing::StartsWith("Error loading: ")));
}

TEST_F(LanguageTest, EveryShippedLanguageTranslatesEveryTextAndKeepsItsPlaceholders) {
  TextTable::Entries entries;
  SystemLanguage::ListTextResources(SystemLanguage::Table(), LanguageId::SystemLanguage, entries);
  SystemLanguage::ListTextResources(SystemLanguage::Table(), LanguageId::UserLanguage, entries);
  for (const auto& [code, file] : Embedded::Languages::Lookup()) {
    SystemLanguage::Translations translations;
    SystemLanguage::LoadTable(file->Document()->document_element(), translations);
    EXPECT_EQ(translations.size(), entries.size()) << code;
    for (const auto& [key, text] : entries) {
      EXPECT_NE(translations[key], "") << code << " " << key;
      EXPECT_EQ(Placeholders(translations[key]), Placeholders(text->NativeText())) << code << key;
    }
  }
}

TEST(TextResourceTest, NewTextsAreMadeFromTheTranslation) {
  const auto text = Make<TextResource>(LanguageId::SystemLanguage, "Hello [user]");
  text->SetText("[user], hallo [user]");
  const Ref<TextResource> filled = text->ReplaceText("[user]", "Ann");
  EXPECT_EQ(filled->NativeText(), "Ann, hallo Ann");
  EXPECT_EQ(filled->Language(), LanguageId::SystemLanguage);

  EXPECT_EQ(TextResource::Concat(nullptr, filled, "")->Text(), "Ann, hallo Ann ");
  EXPECT_EQ(TextResource::Concat({"a", "b"}, false)->Text(), "ab");
}

}  // namespace
}  // namespace Quendry
