#pragma once

namespace Quendry {

/// How the lines of a talking text lie in its rectangle.
enum class TalkingJustify {
  Left,  ///< The first line is indented.
  LeftNoIndent,
  Center,  ///< Each phrase gets a line of its own, unless it says otherwise.
};

/// `Bottom` is laid out like `Top`.
enum class TalkingVerticalJustify { Top, Center, Bottom };

/// How much of a text lights up at a time while it is read.
enum class HighlightingMode { Off, Word, Phrase, Sentence, Line };

enum class NarrationStyle {
  Off,
  Natural,
  WordByWord,  ///< From the words' own recordings.
  SlowedDown,  ///< Starts afresh after every pause between words.
  Faster,      ///< Cuts the pauses between words short.
};

/// What a talking text is saying.
enum class NowPlaying {
  Stopped,
  Playing,
  PlayingSlowedDown,
  PlayingFaster,
  PlayingSingleWord,
  PlayingGlossaryDefinition,
  PlayingGlossaryWord,
  PlayingMusicWord,
  PlayingSyllables,
  PlayingSyllablesWord,
};

}  // namespace Quendry
