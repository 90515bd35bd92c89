/*
 * Decodes a video's pictures and sound with FFmpeg behind the engine's decoder interface. The
 * exported function opens the picture stream, works out its format and refuses a video whose size
 * or frame count is unusable. The decoder then keeps that stream open: a request for a frame seeks
 * or decodes forward to its time, then scales the picture to the size asked for. Sound is read in
 * one go through a second reader, so the position in the pictures is left alone. Long loops watch
 * the caller's cancel flag.
 */
#include <algorithm>
#include <cmath>

#include "engine/video/ffmpeg/stream_reader.h"
#include "engine/video/video_decoder.h"

extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Engine {
namespace {

/// A frame further ahead than this is reached sooner by seeking than by decoding up to it.
constexpr double MaxDecodeAheadSeconds = 2;

/// A longer stated length is taken for damage.
constexpr double MaxSeconds = 24 * 60 * 60;

// Leaves the frame rate and count at their defaults when the rate or the length is unusable. With
// a time base of 1/30000, a duration of 300,300 is 10.01 seconds, which at 30000/1001 frames per
// second makes 300 frames.
VideoFormat ReadFormat(const StreamReader& pictures) {
  AVStream& stream = pictures.Stream();
  VideoFormat format{.Width = stream.codecpar->width, .Height = stream.codecpar->height};
  const AVRational rate = av_guess_frame_rate(&pictures.Container(), &stream, nullptr);
  // The stream counts in its own time base and the container in microseconds. FFmpeg marks an
  // unknown duration by a negative number, which fails the test for a positive length below.
  const double seconds = stream.duration > 0
                             ? static_cast<double>(stream.duration) * av_q2d(stream.time_base)
                             : static_cast<double>(pictures.Container().duration) / AV_TIME_BASE;
  if (rate.num > 0 && rate.den > 0 && seconds > 0 && seconds < MaxSeconds) {
    format.FrameRate = av_q2d(rate);
    format.FrameCount = std::llround(seconds * format.FrameRate);
  }
  return format;
}

/// Appends `frame` to `track`, converted to the track's format. False when that fails.
bool AppendSound(SwrContext& converter, const AVFrame& frame, SoundTrack& track) {
  // Only the format, rate and layout are filled in: swr_convert_frame allocates the samples, and
  // sets up the converter itself on the first call.
  const AvPointer<AVFrame, av_frame_free> converted(av_frame_alloc());
  converted->format = AV_SAMPLE_FMT_FLT;
  converted->sample_rate = track.SampleRate;
  av_channel_layout_default(&converted->ch_layout, track.Channels);

  // The converter takes a layout without channel names for a change of input.
  const AvPointer<AVFrame, av_frame_free> input(av_frame_clone(&frame));
  if (!input) return false;
  if (input->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
    av_channel_layout_default(&input->ch_layout, frame.ch_layout.nb_channels);
  }
  if (swr_convert_frame(&converter, converted.get(), input.get()) < 0) return false;
  // This format interleaves its channels in one plane, while nb_samples counts per channel: 1024
  // samples in stereo are 2048 floats.
  const auto* samples = reinterpret_cast<const float*>(converted->data[0]);
  track.Samples.insert(track.Samples.end(), samples,
                       samples + std::ptrdiff_t{converted->nb_samples} * track.Channels);
  return true;
}

class FfmpegDecoder : public VideoDecoder {
 public:
  FfmpegDecoder(std::string url, const std::atomic<bool>* cancelled,
                std::unique_ptr<StreamReader> pictures, VideoFormat format)
      : _url(std::move(url)),
        _cancelled(cancelled),
        _pictures(std::move(pictures)),
        _format(format) {}

  VideoFormat Format() const override { return _format; }

  SoundTrack ReadSound() override {
    // Without an audio stream, or a first frame that can be decoded, the track comes back empty.
    const auto sound = StreamReader::Open(_url, AVMEDIA_TYPE_AUDIO, _cancelled);
    if (!sound || !sound->Next() || sound->Frame().sample_rate <= 0) return {};

    SoundTrack track{.SampleRate = sound->Frame().sample_rate,
                     .Channels = sound->Frame().ch_layout.nb_channels == 1 ? 1 : 2,
                     .Samples = {}};
    // Silence fills the time before the first sound, so that the track starts at time 0: half a
    // second at 48,000 Hz in stereo is 48,000 zeros. The clamp keeps a damaged time stamp from
    // asking for more than the video's length.
    const double leadIn = std::clamp(sound->FrameTime(), 0.0, Seconds(_format.FrameCount));
    track.Samples.resize(static_cast<std::size_t>(leadIn * track.SampleRate) * track.Channels);
    const AvPointer<SwrContext, swr_free> converter(swr_alloc());
    // The first frame was already read above, so each round appends before it reads on. After a
    // failure or a cancel, the sound gathered so far is returned.
    for (bool more = true; more && !*_cancelled;) {
      more = AppendSound(*converter, sound->Frame(), track) && sound->Next();
    }
    return track;
  }

  std::vector<std::uint32_t> ReadFrame(std::int64_t frame, int width, int height) override {
    DecodeUpTo(Seconds(frame));
    if (!_pictures->HasFrame()) return {};

    const AVFrame& source = _pictures->Frame();
    // FFmpeg hands back the same context if nothing changed and otherwise frees it and makes a new
    // one, so ownership must be released before the call.
    _scaler.reset(sws_getCachedContext(_scaler.release(), source.width, source.height,
                                       static_cast<AVPixelFormat>(source.format), width, height,
                                       AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    // The scaler may write past the end of a row, so it gets a padded frame of FFmpeg's own.
    const AvPointer<AVFrame, av_frame_free> scaled(av_frame_alloc());
    if (!_scaler || sws_scale_frame(_scaler.get(), scaled.get(), &source) < 0) return {};

    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (std::ptrdiff_t y = 0; y < height; ++y) {
      const auto* row =
          reinterpret_cast<const std::uint32_t*>(scaled->data[0] + y * scaled->linesize[0]);
      // Rows are copied one by one because linesize may include padding beyond the width.
      pixels.insert(pixels.end(), row, row + width);
    }
    // Sets the top byte, which is alpha in this format, so that the picture is opaque.
    for (std::uint32_t& pixel : pixels) pixel |= 0xFF000000;
    return pixels;
  }

 private:
  double Seconds(std::int64_t frame) const {
    return static_cast<double>(frame) / _format.FrameRate;
  }

  // Going back, or more than two seconds ahead, seeks; after a request for 5 s, one for 6.5 s
  // decodes on. Frames more than half a frame early are passed over: at 25 frames per second,
  // frame 10 is due at 0.4 s and the first one from 0.38 s on is taken. A frame already held that
  // is late enough is kept, so asking twice decodes nothing new.
  void DecodeUpTo(double time) {
    if (time < _lastAsked || time > _lastAsked + MaxDecodeAheadSeconds) _pictures->Seek(time);
    _lastAsked = time;
    const double halfFrame = Seconds(1) / 2;
    while (!_pictures->HasFrame() || _pictures->FrameTime() < time - halfFrame) {
      if (*_cancelled || !_pictures->Next()) return;
    }
  }

  std::string _url;
  const std::atomic<bool>* _cancelled;
  std::unique_ptr<StreamReader> _pictures;
  VideoFormat _format;
  double _lastAsked = 0;
  std::unique_ptr<SwsContext, decltype(&sws_freeContext)> _scaler{nullptr, sws_freeContext};
};

}  // namespace

// The caller owns the decoder returned, or gets null. The address is copied but the flag is not,
// so the flag must outlive the decoder.
extern "C" VideoDecoder* VeskoraOpenVideoDecoder(const char* url,
                                                 const std::atomic<bool>* cancelled) {
  av_log_set_level(AV_LOG_QUIET);
  auto pictures = StreamReader::Open(url, AVMEDIA_TYPE_VIDEO, cancelled);
  if (!pictures) return nullptr;
  const VideoFormat format = ReadFormat(*pictures);
  // Frame times are found by dividing by the frame rate, which ReadFormat sets together with the
  // count.
  if (format.Width <= 0 || format.Height <= 0 || format.FrameCount <= 0) return nullptr;
  return new FfmpegDecoder(url, cancelled, std::move(pictures), format);
}

// Stops the build when this function and the type declared for it drift apart.
static_assert(std::is_same_v<decltype(VeskoraOpenVideoDecoder), OpenVideoDecoderFunction>);

}  // namespace Engine
