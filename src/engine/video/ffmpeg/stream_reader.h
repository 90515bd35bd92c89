#pragma once

#include <atomic>
#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Engine {

template <class T, void (*Free)(T**)>
struct AvDeleter {
  void operator()(T* object) const { Free(&object); }
};

/// Owns an FFmpeg object whose free function takes the address of the pointer.
template <class T, void (*Free)(T**)>
using AvPointer = std::unique_ptr<T, AvDeleter<T, Free>>;

/// Decodes the main picture or sound stream of a media file, frame by frame.
class StreamReader {
 public:
  /// Null when the file has no such stream that can be decoded.
  static std::unique_ptr<StreamReader> Open(const std::string& url, AVMediaType type,
                                            const std::atomic<bool>* cancelled);

  AVFormatContext& Container() const { return *_container; }
  AVStream& Stream() const { return *_stream; }

  /// Decodes the next frame. At the end it returns false, and `Frame` stays the last one.
  bool Next();
  const AVFrame& Frame() const { return *_frame; }
  bool HasFrame() const { return _frame->buf[0] != nullptr; }
  /// The time of `Frame`, in seconds from the start of the file.
  double FrameTime() const;

  /// Goes to the last key frame at or before `seconds`, and forgets `Frame`.
  void Seek(double seconds);

 private:
  bool OpenContainer(const std::string& url, const std::atomic<bool>* cancelled);
  bool OpenCodec(AVMediaType type);
  bool SendPacket();
  double StartTime() const;

  AvPointer<AVFormatContext, avformat_close_input> _container;
  AvPointer<AVCodecContext, avcodec_free_context> _codec;
  AvPointer<AVPacket, av_packet_free> _packet{av_packet_alloc()};
  AvPointer<AVFrame, av_frame_free> _frame{av_frame_alloc()};
  AvPointer<AVFrame, av_frame_free> _nextFrame{av_frame_alloc()};
  AVStream* _stream = nullptr;
  bool _draining = false;
};

}  // namespace Engine
