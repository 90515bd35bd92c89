/*
 * Moves a figure's mouth and eyebrows to the loudness of its speech and runs the timer of its
 * speech balloon. Setting a sound loads the level bytes of every link in its chain that has them.
 * On each update the playing link's position picks one byte, which becomes an opening between 0
 * and 1. When no level is found, the talking mouth closes, lingers for a moment and gives way to
 * the ordinary one.
 */
#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "frame/window/window.h"
#include "resources/media/sound.h"
#include "resources/resource_file.h"
#include "ui/look_and_feel.h"
#include "users/avatar/avatar.h"
#include "users/avatar/speech_balloon.h"

namespace Quendry {
namespace {

constexpr double kMp3FramesPerSecond = 38.28125;
/// The mouth runs this many frames ahead of the sound.
constexpr int kLeadFrames = 3;
constexpr double kLoudestLevel = 15;
constexpr Size kClosedMouthScale{0.75, 0.3};
constexpr double kEyebrowLift = 2;
constexpr TimeSpan kMouthLinger = TimeSpan::FromSeconds(0.25);

// Gives nothing when the sound has no file or no level resource beside it, which callers take as
// speech without lip movement.
std::optional<std::string> ReadLevels(const SoundResource& sound) {
  const Ref<ResourceFile>& file = sound.File();
  if (!file) return std::nullopt;
  const auto levels = Make<Resource>(file, sound.Folder(), sound.Filename() + ".sync.txt");
  return file->VerifyResourceExists(*levels) ? file->GetBytes(*levels) : std::nullopt;
}

}  // namespace

void Avatar::Update() {
  if (_speechBalloonTimer && Window::Now() >= *_speechBalloonTimer) SpeechBalloonTimerElapsed();
  UpdateMouth();
  Sprite::Update();
}

void Avatar::SetLipSyncSound(Ref<Sound> sound) {
  _speech = std::move(sound);
  _speechSync.clear();
  _mouthTimer.reset();
  if (!_speech || !_mouthTalk) return;

  // A first sound that exists but has no levels switches lip movement off for the whole chain.
  if (_speech->GetResource() && !ReadLevels(*_speech->GetResource())) {
    ShowTalkingMouth(false);
    return;
  }
  // A chain that opens with an empty link starts with the mouth closed, until a later link is
  // heard.
  if (!_speech->GetResource()) RestMouth();
  for (Ref<Sound> link = _speech; link; link = link->Next()) {
    if (!link->GetResource()) continue;
    ShowTalkingMouth(true);
    if (auto levels = ReadLevels(*link->GetResource())) _speechSync.push_back({link, *levels});
  }
}

void Avatar::SetOnlyTalk(bool onlyTalk) {
  _onlyTalk = onlyTalk;
  ShowTalkingMouth(onlyTalk);
}

void Avatar::UpdateMouth() {
  if (!_mouthTalk) return;
  // This must come before the level is read. Once the ordinary mouth is back, the last branch
  // finds the talking one hidden and does not start another rest.
  if (!_onlyTalk && _mouthTimer && Window::Now() > *_mouthTimer) {
    ShowTalkingMouth(false);
    _mouthTimer.reset();
  }
  if (const std::optional<double> level = SpeechLevel()) {
    ShowTalkingMouth(true);
    // Dropping the timer while sound is heard keeps an earlier rest from hiding the mouth in the
    // middle of speech.
    _mouthTimer.reset();
    OpenMouth(*level);
  } else if (!_mouthTimer && _mouthTalk->Visible()) {
    RestMouth();
  }
}

std::optional<double> Avatar::SpeechLevel() const {
  // The search runs from the end, so the later link wins if two report that they are playing.
  const auto playing =
      std::find_if(_speechSync.rbegin(), _speechSync.rend(),
                   [](const SpeechSync& sync) { return sync.Speech->IsPlaying(); });
  if (playing == _speechSync.rend()) return std::nullopt;
  // At one second this gives 38 plus the lead of 3, so byte 41 is used. Positions beyond the last
  // byte count as silence.
  const int frame =
      ToInt(playing->Speech->Position().TotalSeconds() * kMp3FramesPerSecond) + kLeadFrames;
  if (frame < 0 || frame >= std::ssize(playing->Levels)) return std::nullopt;
  // A byte of 6 gives 0.4, and bytes above 15 are held at 1. The cast keeps high bytes from
  // turning negative where char is signed.
  return std::min(1.0, static_cast<unsigned char>(playing->Levels[frame]) / kLoudestLevel);
}

void Avatar::ShowTalkingMouth(bool talking) {
  if (!_mouthTalk) return;
  // The two mouths are switched together so that they are not both drawn.
  _mouthTalk->SetVisible(talking);
  if (const Ref<Sprite>& mouth = _mouthId->GetSprite()) mouth->SetVisible(!talking);
}

void Avatar::OpenMouth(double level) {
  _mouthTalk->SetScaleX(std::lerp(kClosedMouthScale.Width, 1.0, level));
  _mouthTalk->SetScaleY(std::lerp(kClosedMouthScale.Height, 1.0, level));
  const Ref<Sprite> eyebrows = _altEyebrows ? _altEyebrows : _eyebrowId->GetSprite();
  if (!eyebrows) return;
  // The lift is measured from the resting height, not the present one, so repeated frames do not
  // make the eyebrows drift. A level of 0.5 raises them by 1.
  const double restingY = _altEyebrows ? _altEyebrowsY : _eyebrowId->RestingPlace().Y;
  eyebrows->Place(eyebrows->X(), restingY - kEyebrowLift * level);
}

void Avatar::RestMouth() {
  _mouthTimer = Window::Now() + kMouthLinger;
  OpenMouth(0);
}

void Avatar::SetScale(double scale) {
  Sprite::SetScale(scale);
  // The balloon cancels the figure's scale to keep its own size, so it has to be placed anew.
  if (_speechBalloon) _speechBalloon->MoveWithCharacter(*this);
}

void Avatar::SetSpeechBalloon(const Ref<TextResource>& text, SpeechBalloonType type,
                              int millisecondsToShow, CommandInfo onClose) {
  // Replacing a balloon drops the earlier one's closing command without running it.
  RemoveSpeechBalloon();
  _speechBalloon = Make<SpeechBalloon>(*this, type, LookAndFeel::Fonts::SpeechBalloon(), text);
  _speechBalloonCloseCommand = std::move(onClose);
  // With zero or less no timer is set, and the balloon stays until it is removed or replaced.
  if (millisecondsToShow > 0) {
    _speechBalloonTimer = Window::Now() + TimeSpan::FromMilliseconds(millisecondsToShow);
  }
}

void Avatar::RemoveSpeechBalloon() {
  if (_speechBalloon) _speechBalloon->Purge();
  _speechBalloon = nullptr;
  _speechBalloonTimer.reset();
  _speechBalloonCloseCommand = nullptr;
}

void Avatar::SpeechBalloonTimerElapsed() {
  // The command is copied first because removing the balloon clears it.
  const CommandInfo onClose = _speechBalloonCloseCommand;
  RemoveSpeechBalloon();
  QueueOnOwner(onClose);
}

}  // namespace Quendry
