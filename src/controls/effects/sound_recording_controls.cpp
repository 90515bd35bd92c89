#include "controls/effects/sound_recording_controls.h"

#include "base/numbers.h"
#include "controls/dialogs/message_box.h"
#include "frame/scanning/scan_group.h"
#include "frame/scanning/scan_manager.h"
#include "frame/window/window.h"
#include "resources/embedded.h"
#include "resources/languages/system_language.h"
#include "resources/media/sound_recording.h"
#include "ui/canvas/canvas.h"
#include "ui/elements/placement_utils.h"
#include "ui/look_and_feel.h"
#include "ui/widgets/progress_bar.h"

namespace Quendry {
namespace {

using LookAndFeel::Colors::SoundRecordPlaybackColor;
using LookAndFeel::Colors::SoundRecordRecordingColor;

constexpr Size BarSize{500, 24};
constexpr double BarMargin = 14;
constexpr int BarZ = 100;
constexpr int FullBar = 100;
constexpr int ButtonCount = 3;
constexpr double ButtonScale = 0.625;
/// Lets the click die away before the microphone opens.
constexpr TimeSpan RecordClickDelay = TimeSpan::FromMilliseconds(100);

Ref<SpriteResource> Gradient() {
  constexpr int Columns = 4;
  constexpr int Rows = SoundRecordingControls::ControlHeight;
  constexpr int BottomGray = 142;
  constexpr int TopGray = 226;

  const auto canvas = Make<Canvas>(Columns, Rows);
  for (int row = 0; row < Rows; ++row) {
    const int gray = BottomGray + row * (TopGray - BottomGray) / Rows;
    canvas->NativeHorizontalLine(0, Columns, row, Color(gray, gray, gray));
  }
  return Make<SpriteResource>(canvas->Native(), "SoundControlsGradient");
}

int Percent(double part, double whole) {
  return whole > 0 ? ToInt(part * FullBar / whole) : 0;
}

}  // namespace

void SoundRecordingControls::Init(View& owner, const Ref<SoundRecording>& recording, int maxSeconds,
                                  bool /*displayText*/) {
  Sprite::Init(owner, Gradient());
  SetSize({ControlWidth, ControlHeight});
  _maxSeconds = maxSeconds;

  _progress = Make<ProgressBar>(owner, BarSize.Width, BarSize.Height);
  _progress->ShowText(false);
  PlacementUtils::MoveWithXCentered(*_progress, *this, BarMargin, BarZ);
  UpdateSlider(0, FullBar, SoundRecordRecordingColor());

  _record = AddButton(GelColor::Yellow, RecordIconId, KeyInfo::F9, 0);
  _record->SetClickDelay(RecordClickDelay);
  _stop = AddButton(GelColor::Red, StopIconId, KeyInfo::F10, 1);
  _play = AddButton(GelColor::Green, PlayIconId, KeyInfo::F11, 2);
  EnableButtons(/*running=*/false, /*playable=*/static_cast<bool>(recording));

  if (recording) {
    TakeRecording(recording);
    UpdateSlider(FullBar, FullBar, SoundRecordPlaybackColor());
  }
}

Ref<GelButton> SoundRecordingControls::AddButton(GelColor color, std::string_view icon, KeyInfo key,
                                                 int slot) {
  auto button =
      Make<GelButton>(*Owner(), color, ButtonStyle::Jellybean, Embedded::GetEmbeddedSprite(icon));
  button->SetScale(ButtonScale);
  button->SetKeyCommand(KeyInfo(key, KeyModifiers::ControlShiftAlt));
  Owner()->Scanning()->Add(button);

  const double width = button->Width() * ButtonScale;
  const double gap = (ControlWidth - ButtonCount * width) / (ButtonCount + 1);
  button->MoveWith(this, gap + slot * (gap + width), BarSize.Height + 2 * BarMargin, 1);
  return button;
}

void SoundRecordingControls::TakeRecording(Ref<SoundRecording> recording) {
  _recording = std::move(recording);
  _recording->SetFinishCommand(_stop->Command());
}

void SoundRecordingControls::Reset(bool purgeSound) {
  if (purgeSound && _recording) _recording->Purge();
  TakeRecording(Make<SoundRecording>(*Owner(), _maxSeconds));
  EnableButtons(/*running=*/false, /*playable=*/false);
  _status = SoundRecordingStatus::Stopped;
}

void SoundRecordingControls::SetRecordingStatus(SoundRecordingStatus status) {
  _status = status;
  for (const Weak<ISoundRecordingHandler>& entry : std::vector(_handlers)) {
    if (const auto handler = entry.Live()) handler->OnChangeStatus(*this, status);
  }
}

void SoundRecordingControls::AddBefore(const Ref<IScannable>& before) {
  ScanGroup& scanning = *Owner()->Scanning();
  Ref<IScannable> next = before && scanning.Contains(before) ? before : nullptr;
  for (const Ref<GelButton>& button : {_play, _stop, _record}) {
    if (next) {
      scanning.AddBefore(next, button);
    } else {
      scanning.AddFirst(button);
    }
    next = button;
  }
}

void SoundRecordingControls::UpdateSlider(int position, int max, Color color) {
  _progress->SetMax(max);
  _progress->SetBar(color);
  _progress->SetValue(position);
}

void SoundRecordingControls::EnableButtons(bool running, bool playable) {
  _record->SetActive(!running);
  _stop->SetActive(running);
  _play->SetActive(playable);
}

void SoundRecordingControls::HighlightStop() {
  if (const auto window = GetWindow()) {
    window->GetScanManager()->ScanHighlightIfScanningEnabled(_stop);
  }
}

bool SoundRecordingControls::HandleCommand(const CommandInfo& command) {
  if (command == _record->Command()) {
    OnRecord();
  } else if (command == _stop->Command()) {
    OnStop();
  } else if (command == _play->Command()) {
    OnPlay();
  } else {
    return false;
  }
  return true;
}

void SoundRecordingControls::OnRecord() {
  Reset(/*purgeSound=*/true);
  EnableButtons(/*running=*/true, /*playable=*/false);
  UpdateSlider(0, FullBar, SoundRecordRecordingColor());
  _recording->StartRecording();
  SetRecordingStatus(SoundRecordingStatus::Recording);
  HighlightStop();
}

void SoundRecordingControls::OnStop() {
  _recording->Stop();
  EnableButtons(/*running=*/false, /*playable=*/true);
  UpdateSlider(FullBar, FullBar, SoundRecordPlaybackColor());
  if (_status == SoundRecordingStatus::Recording && !_recording->DidRecordingWork()) {
    Make<Alert>(*GetWindow(), SystemLanguage::Teacher::RecordingFailed(),
                SystemLanguage::Teacher::RecordingFailedMessage(), CommandInfo::New(), nullptr,
                MessageBox::Wording::OkCancel);
  }
  SetRecordingStatus(SoundRecordingStatus::Stopped);
}

void SoundRecordingControls::OnPlay() {
  _recording->Play();
  EnableButtons(/*running=*/true, /*playable=*/false);
  UpdateSlider(0, FullBar, SoundRecordPlaybackColor());
  SetRecordingStatus(SoundRecordingStatus::Playing);
  HighlightStop();
}

void SoundRecordingControls::Update() {
  if (_status == SoundRecordingStatus::Recording) {
    UpdateSlider(Percent(_recording->RecordingSize(), _recording->RecordingMaxSize()), FullBar,
                 SoundRecordRecordingColor());
  } else if (_status == SoundRecordingStatus::Playing) {
    const double position = _recording->Position().TotalSeconds();
    UpdateSlider(Percent(position, _recording->Duration().TotalSeconds()), FullBar,
                 SoundRecordPlaybackColor());
  }
  Sprite::Update();
}

void SoundRecordingControls::Purge() {
  _status = SoundRecordingStatus::Stopped;
  _progress->Purge();
  for (const Ref<GelButton>& button : {_record, _stop, _play}) button->Purge();
  Sprite::Purge();
}

}  // namespace Quendry
