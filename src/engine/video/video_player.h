#pragma once

#include <atomic>
#include <future>
#include <memory>
#include <string>

#include "base/event.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/polled_service.h"
#include "engine/video/video_decoder.h"

namespace Engine {

class Texture;

/// Plays a video into a texture. Its sound sets the pace, and pictures that come late are left out.
/// Opening and decoding run on another thread; on a virtual clock they run inside the frame.
class VideoPlayer : private PolledService {
 public:
  /// How the picture is centred in the texture.
  enum class Scaling { None, FitInside };

  /// `url` is a path, a "file:" address or an http or https address.
  VideoPlayer(std::string url, std::shared_ptr<Texture> target, Scaling scaling);
  ~VideoPlayer() override;

  /// Begins to open the video, unless that has been done. In a later frame it is either prepared,
  /// or has failed, which is logged.
  void Prepare();
  bool IsPrepared() const { return _decoder != nullptr; }
  bool HasFailed() const { return _failed; }

  /// Both 0 until it is prepared.
  std::int64_t FrameCount() const { return _format.FrameCount; }
  double FrameRate() const { return _format.FrameRate; }

  /// The frame that is due, counted from 0. It follows a seek at once.
  std::int64_t Frame() const;
  void Seek(std::int64_t frame);

  /// Goes on from the current frame. Does nothing until it is prepared.
  void Play();
  void Pause();
  /// Pauses and goes back to the start; the texture keeps its picture.
  void Stop();
  bool IsPlaying() const { return _playing; }

  /// From 0 to 1.
  double Volume() const { return _sound.Volume(); }
  void SetVolume(double volume) { _sound.SetVolume(volume); }

  /// Raised when playing reaches the end.
  Event<> Ended;

 private:
  struct Opened {
    std::unique_ptr<VideoDecoder> Decoder;
    std::shared_ptr<AudioClip> Sound;
  };

  bool Poll() override;
  void FinishPreparing();
  void UpdatePicture();
  void Show(const std::vector<std::uint32_t>& pixels);

  std::string _url;
  std::shared_ptr<Texture> _target;
  Scaling _scaling;
  VideoFormat _format;
  int _pictureWidth = 0;
  int _pictureHeight = 0;
  bool _failed = false;

  AudioSource _sound;
  bool _playing = false;
  /// Where it stands while not playing, in seconds.
  double _restingTime = 0;
  bool _showsPictures = false;
  std::int64_t _requestedFrame = -1;

  /// The jobs use these two, and so are declared after them.
  std::atomic<bool> _cancelled = false;
  std::unique_ptr<VideoDecoder> _decoder;
  std::future<Opened> _opening;
  std::future<std::vector<std::uint32_t>> _decoding;
};

}  // namespace Engine
