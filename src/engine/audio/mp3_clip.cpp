/*
 * Decodes MP3 data held in memory with mpg123, which fetches its input through callbacks. A clip
 * opens one reader when it is made, to learn the format and length, and later gives every listener
 * a reader with its own decoder and offset. All of them share the same constant bytes. Data that
 * cannot be opened leaves the channel count at 0 and so the length at 0, which `DecodeMp3` turns
 * into null.
 */
#include <mpg123.h>

#include <algorithm>
#include <cstdio>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_decoding.h"

namespace Engine {
namespace {

/// Frames decoded ahead of a seek target. A frame borrows bits from several earlier ones; with the
/// library's default, most seeks into low-bit-rate speech give wrong samples.
constexpr long SeekPreframes = 10;

using Bytes = std::shared_ptr<const std::string>;

// Until `Open` succeeds, `_channels` is 0 and `_ended` is true, so that the other methods leave
// the decoder alone and `Read` does not divide by zero.
class Mp3Reader : public AudioReader {
 public:
  explicit Mp3Reader(Bytes bytes) : _bytes(std::move(bytes)) { Open(); }
  // The decoder keeps `this` as its input handle, so a copy could not share it.
  Mp3Reader(const Mp3Reader&) = delete;
  Mp3Reader& operator=(const Mp3Reader&) = delete;

  int SampleRate() const { return static_cast<int>(_sampleRate); }

  /// 0 when the bytes hold no MP3 stream.
  int Channels() const { return _channels; }

  /// Walks every frame header, since the length in a file's own header may be absent or wrong.
  std::int64_t CountFrames() {
    if (_channels == 0 || mpg123_scan(_decoder.get()) != MPG123_OK) {
      return 0;
    }
    return mpg123_length(_decoder.get());
  }

  void Seek(std::int64_t frame) override {
    // A successful seek clears `_ended`, so a reader that has run out can be used again.
    _ended = _channels == 0 || mpg123_seek(_decoder.get(), frame, SEEK_SET) < 0;
  }

  std::size_t Read(std::span<float> samples) override {
    if (_ended) {
      return 0;
    }
    std::size_t size = 0;
    // The call that meets the end can still deliver samples. They are counted from `size`, and the
    // next `Read` returns 0.
    _ended = mpg123_read(_decoder.get(), samples.data(), samples.size_bytes(), &size) != MPG123_OK;
    // Bytes become frames: 8192 bytes of stereo are 2048 floats, or 1024 frames.
    return size / sizeof(float) / static_cast<std::size_t>(_channels);
  }

 private:
  void Open() {
    mpg123_handle* decoder = _decoder.get();
    if (!decoder) {
      return;
    }
    // `Read` hands over float buffers, so the decoder must produce floats whatever its default is.
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FORCE_FLOAT, 0);
    mpg123_param(decoder, MPG123_PREFRAMES, SeekPreframes, 0);
    mpg123_replace_reader_handle(decoder, ReadInput, SeekInput, nullptr);
    int channels = 0;
    int encoding = 0;
    if (mpg123_open_handle(decoder, this) != MPG123_OK ||
        mpg123_getformat(decoder, &_sampleRate, &channels, &encoding) != MPG123_OK ||
        encoding != MPG123_ENC_FLOAT_32) {
      return;
    }
    // Pinning the format keeps a stream that changes it midway from changing the frame size.
    mpg123_format_none(decoder);
    mpg123_format(decoder, _sampleRate, channels, encoding);
    // Set last, so that each early return above leaves the reader marked as unusable.
    _channels = channels;
    _ended = false;
  }

  static ssize_t ReadInput(void* handle, void* buffer, std::size_t size) {
    auto& reader = *static_cast<Mp3Reader*>(handle);
    // At the end of the bytes this copies 0, which mpg123 takes as the end of input. `copy` throws
    // for an offset past the end, which `SeekInput` rules out.
    const std::size_t count = reader._bytes->copy(static_cast<char*>(buffer), size, reader._offset);
    reader._offset += count;
    return static_cast<ssize_t>(count);
  }

  static off_t SeekInput(void* handle, off_t offset, int origin) {
    auto& reader = *static_cast<Mp3Reader*>(handle);
    const auto size = static_cast<off_t>(reader._bytes->size());
    if (origin == SEEK_CUR) {
      offset += static_cast<off_t>(reader._offset);
    } else if (origin == SEEK_END) {
      offset += size;
    }
    // An offset equal to the size is valid: it is the end itself.
    if (offset < 0 || offset > size) {
      return -1;
    }
    reader._offset = static_cast<std::size_t>(offset);
    return offset;
  }

  Bytes _bytes;
  std::size_t _offset = 0;
  long _sampleRate = 0;
  int _channels = 0;
  bool _ended = true;
  // Being a member, it exists before the constructor's body calls `Open`. Being the last one, it
  // is destroyed first, while the bytes are still there.
  std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> _decoder{mpg123_new(nullptr, nullptr),
                                                                    mpg123_delete};
};

class Mp3Clip : public AudioClip {
 public:
  explicit Mp3Clip(Bytes bytes) : _bytes(std::move(bytes)) {
    Mp3Reader reader(_bytes);
    _sampleRate = reader.SampleRate();
    _channels = reader.Channels();
    // The scan goes through the whole stream, so its result is kept for `Frames`.
    _frames = reader.CountFrames();
  }

  int SampleRate() const override { return _sampleRate; }
  int Channels() const override { return _channels; }
  std::int64_t Frames() const override { return _frames; }

  std::unique_ptr<AudioReader> OpenReader() const override {
    return std::make_unique<Mp3Reader>(_bytes);
  }

 private:
  Bytes _bytes;
  int _sampleRate = 0;
  int _channels = 0;
  std::int64_t _frames = 0;
};

}  // namespace

std::shared_ptr<AudioClip> DecodeMp3(std::string bytes) {
  auto clip = std::make_shared<Mp3Clip>(std::make_shared<const std::string>(std::move(bytes)));
  // This also turns away a negative length, which is how mpg123 reports an error.
  return clip->Frames() > 0 ? clip : nullptr;
}

}  // namespace Engine
