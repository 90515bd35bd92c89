#pragma once

#include "plexa/services/polly_records.h"

/// Speech synthesis, reached through the Plexa server. Each operation calls back once, with its
/// result or an error.
namespace Quendry::Polly {

/// The script, as a path below the server's base address.
inline constexpr char PollyWebsite[] = "/utils/polly.php";

using SynthesizeSpeechHandler =
    std::function<void(const PollySynthesizeSpeechRequest& request,
                       const std::optional<std::string>& audio, const OptionalText& error)>;
using StartSpeechSynthesisHandler =
    std::function<void(const PollyStartSpeechSynthesisTaskRequest& request,
                       const std::optional<PollySynthesisTask>& task, const OptionalText& error)>;
using PollySynthesizeSpeechHandler = std::function<void(
    const PollyListSpeechSynthesisTasksRequest& request,
    const std::optional<std::vector<PollySynthesisTask>>& tasks, const OptionalText& error)>;

QueryRoutine SynthesizeSpeech(PollySynthesizeSpeechRequest request, SynthesizeSpeechHandler result);
QueryRoutine StartSpeechSynthesisTask(PollyStartSpeechSynthesisTaskRequest request,
                                      StartSpeechSynthesisHandler result);
QueryRoutine ListSpeechSynthesisTasks(PollyListSpeechSynthesisTasksRequest request,
                                      PollySynthesizeSpeechHandler result);

}  // namespace Quendry::Polly
