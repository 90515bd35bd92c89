/*
 * Records what the engine plays by having SDL write it to a file in a temporary folder, then
 * measures that file. The variables must be set before the device opens, because SDL reads them on
 * opening it. Both measuring methods first let go of the device so that the file is complete,
 * which makes them the last step of a recording.
 */
#include "support/recorded_speaker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <thread>

#include "base/files.h"
#include "support/run_tool.h"

namespace Testing {

RecordedSpeaker::RecordedSpeaker() {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (_folder / "speaker.f32").c_str(), 1);
  _output = Engine::AudioOutput::Open();
  EXPECT_TRUE(_output);
}

RecordedSpeaker::~RecordedSpeaker() {
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
}

bool RecordedSpeaker::PlayUntil(const std::function<bool()>& done) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 1min;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

std::vector<int> RecordedSpeaker::PitchesHeard() {
  _output.reset();
  // The raw file has no header, so sox is told the rate and channels. Sound above 1% for 0.01 s
  // begins a part and 0.05 s below it ends the part; `newfile` and `restart` repeat this for the
  // rest, each stretch in a numbered file.
  const ToolResult split = RunTool({"sox",     "-r",     "44100",
                                    "-c",      "2",      _folder / "speaker.f32",
                                    "-c",      "1",      _folder / "part.wav",
                                    "silence", "1",      "0.01",
                                    "1%",      "1",      "0.05",
                                    "1%",      ":",      "newfile",
                                    ":",       "restart"});
  EXPECT_EQ(split.exitCode, 0) << split.errors;

  std::vector<int> pitches;
  const std::regex pitchLine(R"(Rough\s+frequency:\s+(\d+))");
  for (const std::filesystem::path& part : Base::Files::ListFiles(_folder.Path(), ".wav")) {
    // `stat` writes its report to the error stream. A part whose report has no frequency is left
    // out.
    const std::string report = RunTool({"sox", part, "-n", "stat"}).errors;
    std::smatch pitch;
    if (std::regex_search(report, pitch, pitchLine)) pitches.push_back(std::stoi(pitch[1]));
  }
  return pitches;
}

std::vector<double> RecordedSpeaker::OnsetsHeard() {
  // The samples of the two channels alternate, so a second holds 88200 of them, and sample 44100
  // lies at 0.5 s.
  constexpr double SamplesPerSecond = 2 * 44100;
  constexpr double ShortestSilence = 0.05;
  constexpr float Audible = 0.1F;

  _output.reset();
  const std::string bytes = Base::Files::Read(_folder / "speaker.f32");
  std::vector<double> onsets;
  // Lies far enough back for a sound at time 0 to count as an onset.
  double lastSound = -1;
  for (size_t i = 0; i < bytes.size() / sizeof(float); ++i) {
    float sample = 0;
    // The bytes of a string need not be aligned for a float, so they are copied.
    std::memcpy(&sample, bytes.data() + i * sizeof(float), sizeof(float));
    // The quiet samples around a wave's zero crossings are skipped too, but in an audible tone
    // they last less than the shortest silence and do not split it.
    if (std::abs(sample) < Audible) continue;
    const double time = static_cast<double>(i) / SamplesPerSecond;
    if (time - lastSound > ShortestSilence) onsets.push_back(time);
    lastSound = time;
  }
  return onsets;
}

}  // namespace Testing
