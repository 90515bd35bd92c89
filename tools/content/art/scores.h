#pragma once

#include <string>
#include <vector>

#include "content/compiler.h"
#include "content/core/source_text.h"
#include "content/media/mp3.h"

namespace Content {

/// An effect or a piece of music, and the built-in asset that it becomes.
struct PlayedScore {
  std::string assetPath;
  Audio audio;
};

/// Plays the scores of a table. "sound PATH TEMPO PEAK" opens a score: its asset path, its beats a
/// minute and its loudest sample in decibels below full scale. Each line after that reads
/// "INSTRUMENT BEAT LENGTH GAIN PITCH...": notes such as "C4" or "F#5", each LENGTH beats long, the
/// first on BEAT. Pitches joined by "+" sound together, and "-" is a rest. A score ends with its
/// last note, in silence, so that it can be looped.
std::vector<PlayedScore> PlayScores(const std::vector<SourceLine>& lines);

/// Adds a job for every table of scores below "sounds/".
void AddScores(Compiler& compiler);

}  // namespace Content
