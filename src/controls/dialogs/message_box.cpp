/*
 * Shows a notice with one or two answer buttons, and turns a press into the caller's own command.
 * Both Init forms make the buttons first and end with Announce, which beeps and sets Main to play
 * the startup speech. The text form leaves placing to OnLayoutView, while the picture form places
 * its parts at once. An empty `_prompt` marks the picture form, and an empty `_cancel` a box with
 * one answer, and later methods branch on these two.
 */
#include "controls/dialogs/message_box.h"

#include "controls/dialogs/button_row.h"
#include "frame/scanning/scan_group.h"
#include "resources/languages/system_language.h"
#include "resources/media/sound.h"
#include "ui/canvas/canvas_sprite.h"
#include "ui/elements/placement_utils.h"
#include "ui/look_and_feel.h"
#include "ui/text/text.h"

namespace Quendry {
namespace {

constexpr int PromptZ = 32666;
constexpr int ButtonZ = 32667;
constexpr double PromptTop = 32;
/// Both sides together.
constexpr double PromptMargins = 32;
constexpr double ButtonBottom = 20;
constexpr double SingleButtonGap = 52;
constexpr double MaxButtonGap = 50;

/// How much larger the box is than its picture, and where its button is from the bottom right.
constexpr Size PictureSurround{175, 160};
constexpr double PictureButtonLeft = 218;
constexpr double PictureButtonBottom = 45;

constexpr TimeSpan SpeechDelay = TimeSpan::FromMilliseconds(750);

bool AsksYes(MessageBox::Wording wording) {
  return wording == MessageBox::Wording::Yes || wording == MessageBox::Wording::YesNo;
}

bool HasTwoAnswers(MessageBox::Wording wording) {
  return wording == MessageBox::Wording::YesNo || wording == MessageBox::Wording::OkCancel;
}

}  // namespace

void MessageBox::Init(Window& window, const Ref<TextResource>& title,
                      const Ref<TextResource>& prompt, CommandInfo ok, CommandInfo cancel,
                      Wording wording, int extraHeight) {
  ModalDialog::Init(window, title, MessageBoxWidth, MessageBoxHeight + extraHeight);
  _okCommand = std::move(ok);
  _cancelCommand = std::move(cancel);

  AddOkButton(wording);
  _prompt = Make<Text>(*this, prompt, LookAndFeel::Fonts::DialogText());
  WrapPrompt();
  // A cancel command given with a wording of one answer makes no button, so nothing here would
  // ever queue it.
  if (_cancelCommand && HasTwoAnswers(wording)) AddCancelButton(wording);
  Announce();
}

// Leaves `_prompt` empty, so OnLayoutView returns early and the places given here stay as they
// are.
void MessageBox::Init(Window& window, const Ref<TextResource>& title, const Ref<Canvas>& prompt,
                      const Ref<SpeechResource>& speech, CommandInfo ok, Wording wording) {
  ModalDialog::Init(window, title, prompt->Width() + PictureSurround.Width,
                    prompt->Height() + PictureSurround.Height);
  _okCommand = std::move(ok);

  AddOkButton(wording);
  _ok->Place(Width() - PictureButtonLeft, Height() - PictureButtonBottom - _ok->Height(), ButtonZ);
  // The picture is centred in what is left between the top of the client area and the top of the
  // button, so the button must be placed first.
  Rect aboveButton = ClientBounds();
  aboveButton.Height = _ok->Y() - aboveButton.Y;
  PlacementUtils::PlaceCentered(*Make<CanvasSprite>(*this, prompt), aboveButton, PromptZ);

  SetStartupSpeech(speech);
  Announce();
}

// Only the Yes wording is chosen by the title's language here; for OK, ButtonRow supplies its
// usual caption.
void MessageBox::AddOkButton(Wording wording) {
  using namespace SystemLanguage;
  if (AsksYes(wording)) {
    _ok = ButtonRow::MakeOk(*this, ForTeacher() ? Teacher::Yes() : User::Yes());
    _ok->SetScanSpeakSound(LookAndFeel::ScanSpeakSounds::Yes());
  } else {
    _ok = ButtonRow::MakeOk(*this);
    _ok->SetScanSpeakSound(LookAndFeel::ScanSpeakSounds::Ok());
  }
  Scanning()->Add(_ok);
}

void MessageBox::AddCancelButton(Wording wording) {
  using namespace SystemLanguage;
  if (AsksYes(wording)) {
    _cancel = ButtonRow::MakeCancel(*this, ForTeacher() ? Teacher::No() : User::No());
    _cancel->SetScanSpeakSound(LookAndFeel::ScanSpeakSounds::No());
  } else {
    _cancel = ButtonRow::MakeCancel(*this);
    _cancel->SetScanSpeakSound(LookAndFeel::ScanSpeakSounds::Cancel());
  }
  Scanning()->Add(_cancel);
  SetCloseButton(true);
}

// Sets a limit only for a prompt that is too wide. A short one keeps its natural width and so can
// be centred as a block.
void MessageBox::WrapPrompt() {
  const double room = ClientBounds().Width - PromptMargins;
  if (_prompt->Width() > room) _prompt->SetMaxWidth(room, TextJustify::Left);
}

void MessageBox::Announce() {
  Sound::Beep()->Play();
  // Main is virtual, so a subclass's override is what runs.
  SetMainFunction([this] { Main(); });
}

void MessageBox::SetOkCaption(const Ref<TextResource>& caption) {
  _ok->SetCaptionText(caption);
}

void MessageBox::SetCancelCaption(const Ref<TextResource>& caption) {
  if (_cancel) _cancel->SetCaptionText(caption);
}

void MessageBox::RemoveButtonsFromScanning() {
  Scanning()->Remove(_ok);
  if (_cancel) Scanning()->Remove(_cancel);
}

void MessageBox::SetText(const Ref<TextResource>& text) {
  if (!_prompt) return;
  _prompt->SetValue(text);
  WrapPrompt();
  // Centres the new text sideways but keeps its height on the page, as the last layout left it.
  PlacementUtils::PlaceXCentered(*_prompt, ClientBounds(), _prompt->Y(), PromptZ);
}

void MessageBox::SetTextColor(Color color) {
  if (_prompt) _prompt->SetColor(color);
}

// Replaces the earlier speech, which is stopped and purged first. An empty resource just removes
// it, which is how Purge silences the box.
void MessageBox::SetStartupSpeech(const Ref<SpeechResource>& speech) {
  if (const Ref<Sound> old = std::exchange(_startupSpeech, nullptr)) {
    old->Stop();
    old->Purge();
  }
  if (!speech) return;
  _startupSpeech = Make<Sound>(*this, speech);
  _startupSpeech->SetSilenceBefore(SpeechDelay);
}

void MessageBox::Main() {
  if (_startupSpeech) _startupSpeech->Play();
}

bool MessageBox::HandleCommand(const CommandInfo& command) {
  if (command == _ok->Command()) {
    Answer(_okCommand);
  } else if (_cancel && command == _cancel->Command()) {
    Answer(_cancelCommand);
  } else {
    return ModalDialog::HandleCommand(command);
  }
  return true;
}

// `command` refers to a member that OnDestroy clears, so it is queued before the box closes.
void MessageBox::Answer(const CommandInfo& command) {
  QueueCommand(command);
  Close();
}

void MessageBox::OnLayoutView(const Rect& visibleBounds) {
  ModalDialog::OnLayoutView(visibleBounds);
  if (!_prompt) return;

  const Rect& client = ClientBounds();
  PlacementUtils::PlaceXCentered(*_prompt, client, client.Y + PromptTop, PromptZ);
  // Two buttons share the width left over as three equal gaps, up to the limit. In a client area
  // 700 wide, buttons of 150 would leave 133 each and get 50, while buttons of 300 get 33.3.
  const double gap =
      _cancel ? std::min(MaxButtonGap, (client.Width - _ok->Width() - _cancel->Width()) / 3)
              : SingleButtonGap;
  ButtonRow::PlaceRight({_cancel, _ok}, client,
                        {.Side = gap, .Gap = gap, .Bottom = ButtonBottom, .Z = ButtonZ});
}

void MessageBox::Purge() {
  SetStartupSpeech(nullptr);
  ModalDialog::Purge();
}

void MessageBox::OnDestroy() {
  _okCommand = nullptr;
  _cancelCommand = nullptr;
  ModalDialog::OnDestroy();
}

}  // namespace Quendry
