#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class AudioClip;

/// The clip of a WAV or MP3 file's content, told apart by the content; none when it is neither.
std::shared_ptr<AudioClip> DecodeAudio(std::string bytes);

/// The clip of a WAV file's content, decoded at once; none when it is damaged.
std::shared_ptr<AudioClip> DecodeWav(std::string_view bytes);

/// The clip of an MP3 file's content; none when it holds no frame. The clip keeps the compressed
/// bytes and is decoded as it plays, so a long narration costs little memory and no loading time.
std::shared_ptr<AudioClip> DecodeMp3(std::string bytes);

}  // namespace Engine
