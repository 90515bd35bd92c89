/*
 * Sets up what the screens share: the backdrop, the story's narration and glossary, the title
 * lines and the exit button with its place in the scanning order. Both Init overloads go through
 * InitPage, which takes the window's current story once and binds it. Leaving takes two steps: the
 * button's own command arrives in HandleCommand, which queues the exit command given to Init, at
 * once or through a question.
 */
#include "app/shell/screens/base_view.h"

#include <utility>

#include "app/shell/assets/english.h"
#include "app/shell/assets/vesk_resources.h"
#include "app/shell/content/story_resources.h"
#include "app/shell/content/writing.h"
#include "app/shell/window/vesk_window.h"
#include "controls/dialogs/message_box.h"
#include "controls/exit_button.h"
#include "frame/scanning/scan_group.h"
#include "resources/media/sound.h"
#include "talkingbook/talking_sound.h"
#include "talkingbook/talking_text.h"

namespace Vesk {
namespace {

constexpr Point ExitPosition{200, 15};
constexpr double TitleY = 15;
constexpr double ProgramNameY = 30;
constexpr int TitleZ = 1;
constexpr int VersionZ = 5;
constexpr int ExitZ = 100;

// Empties the handle before purging, so the member doesn't go on referring to a purged text. An
// empty handle is left alone.
void Discard(Ref<Text>& text) {
  if (const Ref<Text> old = std::exchange(text, nullptr)) old->Purge();
}

}  // namespace

void BaseView::Init(VeskWindow& owner) {
  InitPage(owner, VeskResources::Graphics::BackgroundLogo());
}

void BaseView::Init(VeskWindow& owner, const Ref<TextResource>& title, bool musicInBackground,
                    CommandInfo exit) {
  _musicInBackground = musicInBackground;
  _exitCommand = std::move(exit);
  InitPage(owner, VeskResources::Graphics::Background());

  if (_exitCommand) AddExitButton();
  if (title) {
    // Compares handles, not wording: only the program name's own resource gets the lower position.
    const double y = title == English::ProgramName() ? ProgramNameY : TitleY;
    _title = AddCenteredText(title, VeskResources::Fonts::Title(), y, TitleZ);
  }
}

void BaseView::InitPage(VeskWindow& owner, const Ref<SpriteResource>& backdrop) {
  _veskWindow = &owner;
  // Kept for the life of the screen, so GetStory still answers after the window's current story
  // has been cleared.
  _story = owner.CurrentStory();
  TalkingView::Init(owner, backdrop, HighlightingMode::Word, NarrationStyle::Natural);
  if (_story) BindStory();
}

// Runs again when another part is chosen, as BookLauncher does, because the narration and glossary
// depend on the part. The sound is set first, since the scanning behaviour below is applied to the
// talking sound's base sound.
void BaseView::BindStory() {
  if (const Ref<SoundResource>& narration = _story->Audio()) SetSound(narration);
  SetGlossary(_story->GetGlossary());
  SetIconResources(StoryResources::Instance(), StoryResources::Icons::Folder);

  const Ref<TalkingSound>& player = GetTalkingSound();
  if (const Ref<Sound> sound = player ? player->BaseSound() : nullptr) {
    sound->SetAuditoryScanningBehavior(AuditoryScanningBehaviorType::PlayWhileScanning);
  }
}

VeskWindow& BaseView::GetVeskWindow() const {
  return *_veskWindow.Lock();
}

bool BaseView::IsWriting() const {
  return _story.Is<Writing>();
}

void BaseView::AddExitButton() {
  _exit = Make<ExitButton>(*this);
  _exit->SetScanSpeakSound(VeskResources::Scanning::Exit());
  _exit->Place(ExitPosition.X, ExitPosition.Y, ExitZ);
  Scanning()->Add(_exit);
}

Ref<Text> BaseView::AddCenteredText(const Ref<TextResource>& text, const Ref<FontDef>& font,
                                    double y, int z) {
  const auto line = Make<Text>(*this, text, font, TitleColor);
  line->Place((Width() - line->Width()) / 2, y, z);
  return line;
}

void BaseView::SetShowVersion(bool show) {
  if (!show) {
    Discard(_version);
  } else if (!_version) {
    const Ref<FontDef>& font = VeskResources::Fonts::Version();
    // Measured up from the bottom edge: with a height of 768 and a font height of 20, the line
    // starts at 768 - 20 - 15 = 733.
    _version =
        AddCenteredText(English::VersionLine(), font, Height() - font->Height() - Bottom, VersionZ);
  }
}

void BaseView::SetSubtitle(const Ref<TextResource>& subtitle) {
  Discard(_subtitle);
  if (!subtitle || subtitle == TextResource::Empty()) return;
  // Without a title the subtitle takes the title's place.
  const double y = _title ? _title->Bounds().Bottom() : TitleY;
  _subtitle = AddCenteredText(subtitle, VeskResources::Fonts::Subtitle(), y, TitleZ);
}

void BaseView::AddScanningAfterExit(const Ref<IScannable>& scan) {
  if (_exit) {
    Scanning()->AddAfter(_exit, scan);
  } else {
    Scanning()->AddFirst(scan);
  }
}

void BaseView::AddScanningBeforeExit(const Ref<IScannable>& scan) {
  if (_exit) {
    Scanning()->AddBefore(_exit, scan);
  } else {
    Scanning()->AddFirst(scan);
  }
}

bool BaseView::HandleCommand(const CommandInfo& command) {
  // Tests the button's command, not _exitCommand. A subclass that passes a command of its own to
  // Init gets that one later and must handle it itself.
  if (!_exit || command != _exit->Command()) return false;
  if (AskToExit()) {
    // The box carries the exit command for a yes; the other answer gets a fresh command that this
    // class doesn't recognise, so the screen stays.
    Make<MessageBox>(GetVeskWindow(), English::Warning(), English::AreYouSureYouWantToExit(),
                     _exitCommand, CommandInfo::New(), MessageBox::Wording::YesNo);
  } else {
    QueueCommand(_exitCommand);
  }
  return true;
}

void BaseView::OnMouseDown(Point mouse, int clicks) {
  // Not a subclass's `StopAudio`, which would also cancel what the screen is about to do.
  if (!TalkingText::HandlingMouseClick()) TalkingView::StopAudio();
  TalkingView::OnMouseDown(mouse, clicks);
}

Ref<IFontResource> BaseView::LoadSpecialFont(const std::string& name) {
  if (name == "AKZIGBBI.TTF") return VeskResources::Fonts::AkzidenzItalic();
  if (name == "comic") return VeskResources::Fonts::Cartoon();
  // Unknown names get a usable font too, not an empty handle.
  return FontResource::LucidaSans();
}

}  // namespace Vesk
