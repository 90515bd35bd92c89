/*
 * Runs the app's main window: it takes page and book commands, swaps the current screen and keeps
 * the background music in step. Screen changes go through `FadeTo`, or through `ShowPlainScreen`
 * for log-off and user management, and both end in `UpdateMusicLoop`. The open story, its alt text
 * and its results are held here and so outlive the single screens.
 */
#include "app/shell/window/vesk_window.h"

#include <utility>

#include "app/reading/questions/alt_text.h"
#include "app/shell/assets/english.h"
#include "app/shell/assets/vesk_resources.h"
#include "app/shell/content/story.h"
#include "app/shell/dialogs/about.h"
#include "app/shell/dialogs/options_tab.h"
#include "app/shell/screens/intro.h"
#include "base/scope_exit.h"
#include "controls/options/tab_control.h"
#include "resources/languages/system_language.h"
#include "resources/media/sound.h"
#include "talkingbook/text_to_speech_voice.h"
#include "ui/look_and_feel.h"

namespace Vesk {
namespace {

constexpr TimeSpan FadeTime = TimeSpan::FromSeconds(1);
constexpr int MusicLoopVolume = 10;
constexpr Color SpriteShadow{80, 0, 0, 0};
constexpr double LoginY = 150;

void UseRecordedButtonNames() {
  using Scanning = VeskResources::Scanning;
  LookAndFeel::ScanSpeakSounds::SetCancel(Scanning::Cancel());
  LookAndFeel::ScanSpeakSounds::SetExit(Scanning::Exit());
  LookAndFeel::ScanSpeakSounds::SetNo(Scanning::No());
  LookAndFeel::ScanSpeakSounds::SetOk(Scanning::Ok());
  LookAndFeel::ScanSpeakSounds::SetYes(Scanning::Yes());
}

}  // namespace

Ref<TextResource> VeskWindow::ProgramTitle() const {
  return English::Settings::Veskora();
}

Ref<PdfResource> VeskWindow::UsersGuide() const {
  return VeskResources::Help::UsersGuide2();
}

Ref<Preferences> VeskWindow::InitPreferences() {
  UseRecordedButtonNames();
  _preferences = Make<VeskPreferences>(*this);
  return _preferences;
}

void VeskWindow::OnStartup() {
  LookAndFeel::Colors::SetSpriteShadow(SpriteShadow);
  UseRecordedButtonNames();
  LookAndFeel::Dialogs::SetLoginY(LoginY);
  SetBackground(BackgroundGreen);

  _loop = Make<Sound>(*this, VeskResources::Sounds::Music::Loop());
  _loop->SetVolume(MusicLoopVolume);
  if (!_view) _view = Make<View>(*this, VeskResources::Graphics::Background());
}

void VeskWindow::OnDestroy() {
  _view.Reset();
  _altText.Reset();
  _loop.Reset();
  Window::OnDestroy();
}

void VeskWindow::OnAbout() {
  Make<About>(*this);
  UpdateMusicLoop();
}

void VeskWindow::OnLoadOptions(const Ref<TabControl>& tabs) {
  tabs->AddTab(SystemLanguage::Teacher::ProgramSettings(), Make<OptionsTab>(_preferences, *tabs),
               SystemLanguage::Teacher::HelpText::ProgramOptions());
  Window::OnLoadOptions(tabs);
}

void VeskWindow::OnLogin(const Ref<UserIcon>& user) {
  Window::OnLogin(user);
  FadeTo([this] { return Make<Intro>(*this, /*firstTime=*/true); });
}

void VeskWindow::LogOff() {
  ShowPlainScreen();
  Window::LogOff();
}

void VeskWindow::UserManagement() {
  ShowPlainScreen();
  Window::UserManagement();
}

bool VeskWindow::HandleCommand(const CommandInfo& command) {
  if (command == VeskCommands::LoadBook()) {
    LoadBook(command.Info().AsObject<Story>());
    return true;
  }
  // The root tells which kind of command it is, and the payload must hold a page as well.
  if (const auto page = command.Info().As<VeskPage>();
      page && command == VeskCommands::LoadPage()) {
    LoadPage(*page);
    return true;
  }
  return Window::HandleCommand(command);
}

void VeskWindow::LoadBook(const Ref<Story>& story) {
  if (story) {
    _currentStory = story;
    if (_altText) _altText->Purge();
    _altText = Make<AltText>(*this);
    _currentStorySaid = false;
    ResetResults();
  } else {
    // Without a story, the answers and results are cleared but `_currentStory` stays, so the title
    // page is that of the earlier story, if there was one.
    _answered.clear();
    _results.Reset();
  }
  LoadPage(VeskPage::StoryTitle);
}

void VeskWindow::LoadPage(VeskPage page) {
  FadeTo([this, page] { return CreateScreen(page); });
  // `CreateScreen` has already been asked for the shelf that lies below. Without results, only
  // that shelf is shown.
  if (page == VeskPage::Results && _results) {
    ViewResults(_results, /*teacher=*/false, nullptr, nullptr, nullptr, nullptr);
  }
}

void VeskWindow::FadeTo(const std::function<Ref<View>()>& create) {
  // While there is no current screen, the music is left as it is.
  const Ref<View> old = std::exchange(_view, nullptr);
  // Runs when `create` returns null and also when an exception leaves the function, and puts the
  // old screen back if there is no new one. It is declared after `old`, so it runs before that
  // handle is released.
  const ScopeExit finish([&] {
    if (!_view) _view = old;
    UpdateMusicLoop();
  });

  _view = create();
  if (_view && old) _view->StartTransition(TransitionType::Fade, old, FadeTime);
}

void VeskWindow::ShowPlainScreen() {
  // No fade here: the old screen is purged at once, before the base class goes on with the log-off
  // or the user management.
  if (const Ref<View> old = std::exchange(_view, nullptr)) old->Purge();
  _view = Make<BaseView>(*this);
  UpdateMusicLoop();
}

void VeskWindow::UpdateZOrder() {
  Window::UpdateZOrder();
  // A new order can put another view on top, which `IsMusicWanted` depends on.
  UpdateMusicLoop();
}

void VeskWindow::UpdateMusicLoop() {
  if (!_loop) return;
  if (_preferences && _loop->IsPlaying() && _preferences->MusicVolume() <= 0) {
    _loop->Stop();
  } else {
    _loop->SetVolume(MusicLoopVolume);
  }

  // Acts only on a difference, so frequent calls do not restart music that is already playing.
  if (!_view || IsMusicWanted() == _loop->IsPlaying()) return;
  if (_loop->IsPlaying()) {
    _loop->Stop();
  } else {
    _loop->Loop();
  }
}

bool VeskWindow::IsMusicWanted() const {
  const Ref<View> top = TopView();
  const Ref<BaseView> screen = _view.As<BaseView>();
  // The About box has music whatever screen is below. Otherwise the current screen must be on top
  // and want it, so another dialog over it silences the loop.
  return top.Is<About>() || (screen && top == _view && screen->MusicInBackground());
}

void VeskWindow::StopAudio() {
  // The time is noted before the screen is asked, so a further call at the same `Now()` returns
  // here.
  if (std::exchange(_lastStop, Now()) == Now()) return;
  if (const Ref<TalkingView> screen = _view.As<TalkingView>()) screen->StopAudio();
}

const Ref<TextToSpeechVoice>& VeskWindow::GetTextToSpeechVoice() {
  if (!_textToSpeechVoice) _textToSpeechVoice = Make<TextToSpeechVoice>(/*male=*/false, 1.0);
  return _textToSpeechVoice;
}

}  // namespace Vesk
