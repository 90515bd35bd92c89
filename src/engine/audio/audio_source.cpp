#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/polled_service.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

/// Absorbs the rounding of sums of seconds, so that a range ends in the frame in which it is due.
constexpr double EndTolerance = 1e-6;

/// Like `std::clamp`, but NaN gives `low`.
double Within(double value, double low, double high) {
  return value >= low ? std::min(value, high) : low;
}

}  // namespace

/// While a sound is heard, frames come often enough for those who follow its position, and one
/// comes as it ends, for those who wait for that. Nobody does either for a loop.
class AudioSource::FrameDemand final : public PolledService {
 public:
  explicit FrameDemand(const AudioSource& source) : _source(source) {}

 private:
  /// Whoever lights words asks for the frames at which they change; this is for the rest, such as
  /// a mouth that moves with the voice.
  static constexpr TimeSpan ListeningInterval = TimeSpan::FromTicks(TimeSpan::kTicksPerSecond / 30);

  bool Poll() override {
    if (_source._range.Loop || !_source.IsPlaying() || !Scene::Exists()) return false;
    const TimeSpan left = TimeSpan::FromSeconds(std::max(_source.TimeLeft(), 0.0));
    Scene::Current().RequestFrameAt(Clock::FrameTime() + std::min(ListeningInterval, left));
    return false;
  }

  const AudioSource& _source;
};

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
  Stop();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  Stop();
  _clip = std::move(clip);
}

void AudioSource::SetVolume(double volume) {
  _volume = Within(volume, 0, 1);
  if (_voice) _voice->SetVolume(static_cast<float>(_volume));
}

void AudioSource::Play(PlayRange range, double delay) {
  Stop();
  if (!_clip || _clip->Length() <= 0) return;
  _range = range;
  _range.From = Within(range.From, 0, _clip->Length());
  _range.To = Within(range.To, _range.From, _clip->Length());
  Start(delay > 0 ? delay : 0);
}

void AudioSource::Stop() {
  Silence();
  _state = State::Stopped;
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  _delayLeft = std::max(_startsAt - Now(), 0.0);
  _range.From = Time();
  Silence();
  _state = State::Paused;
}

void AudioSource::Resume() {
  if (_state == State::Paused) Start(_delayLeft);
}

bool AudioSource::IsPlaying() const {
  if (_state != State::Running) return false;
  return _range.Loop || TimeLeft() > EndTolerance;
}

double AudioSource::TimeLeft() const {
  return _range.To - _range.From - (Now() - _startsAt);
}

double AudioSource::Time() const {
  if (_state == State::Stopped) return 0;
  if (_state == State::Paused) return _range.From;
  if (!IsPlaying()) return _range.To;
  const double time = _range.From + std::max(Now() - _startsAt, 0.0);
  return _range.Loop ? std::fmod(time, _clip->Length()) : std::min(time, _range.To);
}

void AudioSource::Start(double delay) {
  _state = State::Running;
  _frameDemand = std::make_unique<FrameDemand>(*this);
  _output = AudioOutput::Current();
  if (!_output) {
    _startsAt = Now() + delay;
    return;
  }
  _voice = std::make_shared<Voice>(*_clip, _range, static_cast<float>(_volume));
  _startsAt = _output->GetMixer().Add(_voice, delay);
}

void AudioSource::Silence() {
  if (_output) _output->GetMixer().Remove(*_voice);
  _frameDemand.reset();
  _voice.reset();
  _output.reset();
}

double AudioSource::Now() const {
  return _output ? _output->HeardTime() : Clock::FrameTime().TotalSeconds();
}

}  // namespace Engine
