/*
 * Builds the general and the voice page, puts them into one tab control and passes each request
 * for a user's records to both. The pages are held as a plain list besides, so that loading treats
 * them alike. Initialisation must come first, since the font, the loading and the purging all use
 * what it creates.
 */
#include "reports/results/lists/user_results_control.h"

#include "controls/options/tab_control.h"
#include "reports/results/lists/general_results_tab.h"
#include "reports/results/lists/user_results.h"
#include "reports/results/lists/voice_results_tab.h"
#include "resources/languages/system_language.h"

namespace Quendry {

namespace Teacher = SystemLanguage::Teacher;

const CommandInfo& UserResultsControl::TabCommand() {
  // Made on the first call and then kept, so that sender and receiver compare the same command.
  static const CommandInfo command = CommandInfo::New();
  return command;
}

const CommandInfo& UserResultsControl::OkCommand() {
  static const CommandInfo command = CommandInfo::New();
  return command;
}

void UserResultsControl::Init(UserResults& dialog, const Rect& bounds, bool showOk,
                              const Ref<FontDef>& font) {
  _dialog = &dialog;
  _tabs = Make<TabControl>(dialog, font, bounds.Width, bounds.Height);
  _tabs->SetCommand(TabCommand());
  _tabs->SetLocation(bounds.Location());

  const auto general = Make<GeneralResultsTab>(*this, showOk);
  const auto voice = Make<VoiceResultsTab>(*this, showOk);
  _resultsTabs = {general, voice};
  _tabs->AddTab(Teacher::General(), general, Teacher::HelpText::GeneralHelp());
  // Starts hidden; the voice page shows its tab when loading finds records.
  _tabs->AddTab(Teacher::Voice(), voice, Teacher::HelpText::VoiceHelp())->SetVisible(false);
}

const Ref<FontDef>& UserResultsControl::Font() const {
  return _tabs->Font();
}

void UserResultsControl::ShowResults(const Ref<UserIcon>& user) {
  // Both pages get the loading message before either starts to load, so neither keeps old rows
  // while the other is busy.
  for (const Ref<ResultsTab>& page : _resultsTabs) page->SetMessage(Teacher::LoadingResults());
  for (const Ref<ResultsTab>& page : _resultsTabs) page->LoadResults(user);
}

void UserResultsControl::Purge() {
  _tabs->Purge();
}

}  // namespace Quendry
