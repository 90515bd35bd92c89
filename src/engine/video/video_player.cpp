/*
 * Plays a video by letting its sound, or silence of the same length, act as the clock. `Prepare`
 * starts a job that opens the decoder and reads the sound, and `Poll` collects the result. From
 * then on `Poll` compares the frame that is due with the one last requested, starts a decoding job
 * when they differ, and copies finished pictures into the texture. Only one job uses the decoder
 * at a time, because `_decoder` is set after the opening job is done and a new picture waits for
 * the previous one.
 */
#include "engine/video/video_player.h"

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/audio/pcm_clip.h"
#include "engine/image/texture.h"
#include "engine/video/video_module.h"

namespace Engine {
namespace {

/// The rate of the silence that paces a video without sound.
constexpr int SilenceRate = 1000;

/// Keeps a frame's own start time from being rounded down into the frame before.
constexpr double FrameTolerance = 1e-6;

template <class Job>
auto StartJob(Job job) {
  return std::async(Clock::IsVirtual() ? std::launch::deferred : std::launch::async,
                    std::move(job));
}

// A deferred job reports `deferred` and not `timeout`, so it counts as ready, and `get` then runs
// it on the calling thread.
template <class Result>
bool CanCollect(const std::future<Result>& job) {
  return job.valid() && job.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

/// The video's sound, cut or filled up with silence to exactly the length of its pictures.
std::shared_ptr<AudioClip> ReadPacingSound(VideoDecoder& decoder) {
  SoundTrack track = decoder.ReadSound();
  if (track.Channels == 0) track = {.SampleRate = SilenceRate, .Channels = 1, .Samples = {}};
  const VideoFormat format = decoder.Format();
  const double seconds = static_cast<double>(format.FrameCount) / format.FrameRate;
  // 100 frames at 25 per second last 4 s, which at the silence rate of 1000 makes 4000 samples.
  // `resize` cuts a longer track and fills a shorter one with zeros.
  track.Samples.resize(static_cast<size_t>(ToInt64(std::ceil(seconds * track.SampleRate))) *
                       track.Channels);
  return std::make_shared<PcmClip>(track.SampleRate, track.Channels, std::move(track.Samples));
}

}  // namespace

VideoPlayer::VideoPlayer(std::string url, std::shared_ptr<Texture> target, Scaling scaling)
    : _url(std::move(url)), _target(std::move(target)), _scaling(scaling) {}

VideoPlayer::~VideoPlayer() {
  // The futures wait in their destructors for a running job, and the flag makes a blocked one give
  // up soon.
  _cancelled = true;
}

void VideoPlayer::Prepare() {
  if (IsPrepared() || _opening.valid()) return;
  _failed = false;
  _opening = StartJob([this] {
    std::unique_ptr<VideoDecoder> decoder = OpenVideo(_url, _cancelled);
    std::shared_ptr<AudioClip> sound = ReadPacingSound(*decoder);
    return Opened{std::move(decoder), std::move(sound)};
  });
}

void VideoPlayer::FinishPreparing() {
  try {
    // `get` rethrows what the job threw, and leaves `_opening` invalid, so `Prepare` can be called
    // again after a failure.
    Opened opened = _opening.get();
    _decoder = std::move(opened.Decoder);
    _sound.SetClip(std::move(opened.Sound));
  } catch (const std::exception& failure) {
    _failed = true;
    // An address may carry a secret in its query.
    LogError("Cannot play the video " + _url.substr(0, _url.find('?')) + ": " + failure.what());
    return;
  }
  _format = _decoder->Format();
  // The smaller ratio makes both sides fit: 1920 by 1080 in a texture of 640 by 480 gives 1/3, and
  // so a picture of 640 by 360.
  const double fit = std::min(static_cast<double>(_target->Width()) / _format.Width,
                              static_cast<double>(_target->Height()) / _format.Height);
  const double scale = _scaling == Scaling::FitInside ? fit : 1;
  _pictureWidth = std::max(RoundToInt(_format.Width * scale), 1);
  _pictureHeight = std::max(RoundToInt(_format.Height * scale), 1);
}

std::int64_t VideoPlayer::Frame() const {
  const double time = _playing ? _sound.Time() : _restingTime;
  // Before the video is prepared the count is 0, and the limit of 0 keeps the result from being
  // -1.
  const std::int64_t lastFrame = std::max<std::int64_t>(FrameCount() - 1, 0);
  return std::min(ToInt64(time * FrameRate() + FrameTolerance), lastFrame);
}

void VideoPlayer::Seek(std::int64_t frame) {
  if (!IsPrepared()) return;
  _restingTime =
      static_cast<double>(std::clamp<std::int64_t>(frame, 0, FrameCount() - 1)) / FrameRate();
  _showsPictures = true;
  if (_playing) _sound.Play({.From = _restingTime});
}

void VideoPlayer::Play() {
  if (!IsPrepared() || _playing) return;
  _playing = true;
  _showsPictures = true;
  _sound.Play({.From = _restingTime});
}

void VideoPlayer::Pause() {
  if (!_playing) return;
  _restingTime = _sound.Time();
  _playing = false;
  _sound.Stop();
}

void VideoPlayer::Stop() {
  Pause();
  // This must follow `Pause`, which stores the current time here.
  _restingTime = 0;
  _showsPictures = false;
}

bool VideoPlayer::Poll() {
  if (CanCollect(_opening)) FinishPreparing();
  UpdatePicture();
  if (_playing && !_sound.IsPlaying()) {
    // Pausing first lets a handler of `Ended` see a stopped player, so that its call to `Play` is
    // not ignored.
    Pause();
    Ended();
    return true;
  }
  return _playing || _opening.valid() || _decoding.valid();
}

void VideoPlayer::UpdatePicture() {
  if (CanCollect(_decoding)) Show(_decoding.get());
  // While a picture is being decoded no other is requested. If frame 10 is finished when 14 is
  // due, 14 comes next and 11 to 13 are left out.
  if (!_showsPictures || _decoding.valid() || Frame() == _requestedFrame) return;
  _requestedFrame = Frame();
  _decoding = StartJob([this, frame = _requestedFrame] {
    return _decoder->ReadFrame(frame, _pictureWidth, _pictureHeight);
  });
}

void VideoPlayer::Show(const std::vector<std::uint32_t>& pixels) {
  if (pixels.empty()) return;
  const std::ptrdiff_t width = std::min(_pictureWidth, _target->Width());
  const std::ptrdiff_t height = std::min(_pictureHeight, _target->Height());
  // Finds where the shared, centred area begins in row `y` of either image. A picture 360 high in
  // a texture 480 high starts at texture row 60 and picture row 0; one 600 high is cropped, and
  // starts at its own row 60.
  const auto centredRow = [&](auto* rows, int fullWidth, int fullHeight, std::ptrdiff_t y) {
    return rows + ((fullHeight - height) / 2 + y) * fullWidth + (fullWidth - width) / 2;
  };
  std::uint32_t* target = _target->MutableData().data();
  for (std::ptrdiff_t y = 0; y < height; ++y) {
    std::copy_n(centredRow(pixels.data(), _pictureWidth, _pictureHeight, y), width,
                centredRow(target, _target->Width(), _target->Height(), y));
  }
}

}  // namespace Engine
