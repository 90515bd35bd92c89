/*
 * Opens a media file or address with FFmpeg and decodes one stream of it. `Open` sets up the
 * container first and the codec second, since the codec is chosen from the container's streams.
 * `Next` then asks the codec for a frame and has `SendPacket` feed it until one comes out or the
 * file ends. `Seek` resets codec and `_draining`, so reading can go on even after the end.
 */
#include "engine/video/ffmpeg/stream_reader.h"

#include <cmath>

namespace Engine {
namespace {

constexpr std::int64_t SilenceLimitMicroseconds = 60'000'000;

int IsCancelled(void* flag) {
  return static_cast<const std::atomic<bool>*>(flag)->load();
}

}  // namespace

std::unique_ptr<StreamReader> StreamReader::Open(const std::string& url, AVMediaType type,
                                                 const std::atomic<bool>* cancelled) {
  auto reader = std::make_unique<StreamReader>();
  if (!reader->OpenContainer(url, cancelled) || !reader->OpenCodec(type)) return nullptr;
  return reader;
}

bool StreamReader::OpenContainer(const std::string& url, const std::atomic<bool>* cancelled) {
  AVFormatContext* container = avformat_alloc_context();
  if (!container) return false;
  // This must be set before the open call, which may itself block: FFmpeg gives up once the
  // callback returns a nonzero value.
  container->interrupt_callback = {IsCancelled, const_cast<std::atomic<bool>*>(cancelled)};

  // A playlist from the network must not be able to name local files, nor the other way round.
  const bool isRemote = url.starts_with("http:") || url.starts_with("https:");
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", isRemote ? "http,https,tcp,tls" : "file", 0);
  av_dict_set_int(&options, "tls_verify", 1, 0);
  av_dict_set_int(&options, "rw_timeout", SilenceLimitMicroseconds, 0);
  const int result = avformat_open_input(&container, url.c_str(), nullptr, &options);
  av_dict_free(&options);
  // On failure `avformat_open_input` frees the container and sets the pointer to null, so taking
  // ownership only now avoids freeing it twice.
  _container.reset(container);
  return result == 0 && avformat_find_stream_info(container, nullptr) >= 0;
}

bool StreamReader::OpenCodec(AVMediaType type) {
  const AVCodec* codec = nullptr;
  const int index = av_find_best_stream(_container.get(), type, -1, -1, &codec, 0);
  if (index < 0) return false;
  _stream = _container->streams[index];
  _codec.reset(avcodec_alloc_context3(codec));
  if (!_codec || avcodec_parameters_to_context(_codec.get(), _stream->codecpar) < 0) return false;
  _codec->pkt_timebase = _stream->time_base;
  return avcodec_open2(_codec.get(), codec, nullptr) == 0;
}

bool StreamReader::Next() {
  // Decoding goes into `_nextFrame`, and the swap follows only on success, so a failed call leaves
  // `_frame` as it was.
  while (avcodec_receive_frame(_codec.get(), _nextFrame.get()) != 0) {
    if (!SendPacket()) return false;
  }
  std::swap(_frame, _nextFrame);
  return true;
}

/// A packet that the codec rejects is skipped, so damage costs only the frames that it touches.
bool StreamReader::SendPacket() {
  if (_draining) return false;
  do {
    av_packet_unref(_packet.get());
    _draining = av_read_frame(_container.get(), _packet.get()) < 0;
  } while (!_draining && _packet->stream_index != _stream->index);
  // At the end of the file a null packet makes the codec hand out the frames it still holds. When
  // those are used up, the next call finds `_draining` set and returns false.
  avcodec_send_packet(_codec.get(), _draining ? nullptr : _packet.get());
  return true;
}

double StreamReader::FrameTime() const {
  if (_frame->best_effort_timestamp == AV_NOPTS_VALUE) return 0;
  return static_cast<double>(_frame->best_effort_timestamp) * av_q2d(_stream->time_base) -
         StartTime();
}

void StreamReader::Seek(double seconds) {
  // With a start time of 0.5 s and a time base of 1/1000, seeking to 2 s gives timestamp 2500.
  const std::int64_t timestamp = std::llround((seconds + StartTime()) / av_q2d(_stream->time_base));
  av_seek_frame(_container.get(), _stream->index, timestamp, AVSEEK_FLAG_BACKWARD);
  // Flushing drops frames from the old position and lets a drained codec take packets again.
  avcodec_flush_buffers(_codec.get());
  av_frame_unref(_frame.get());
  _draining = false;
}

double StreamReader::StartTime() const {
  const std::int64_t start = _container->start_time;
  return start == AV_NOPTS_VALUE ? 0 : static_cast<double>(start) / AV_TIME_BASE;
}

}  // namespace Engine
