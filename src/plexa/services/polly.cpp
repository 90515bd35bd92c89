#include "plexa/services/polly.h"

#include <nlohmann/json.hpp>

#include "frame/window/window.h"
#include "plexa/protocol/plexa_post.h"
#include "plexa/protocol/record_queries.h"

namespace Quendry::Polly {
namespace {

/// Posts the request in a field whose name says the operation, and reports what `read` makes of the
/// reply.
template <class Request, class Reader, class Handler>
QueryRoutine Post(std::string field, Request request, OptionalText signedText, Reader read,
                  Handler result) {
  PlexaPost post{.Url = PlexaUrl(PollyWebsite), .SignedText = signedText, .NamesKey = false};
  post.Form.Add(field, Json::ToString(request.ToJson()));
  const Engine::HttpResponse response = co_await PostToPlexa(std::move(post));

  const OptionalText error = ReplyError(response);
  const auto value = error ? std::nullopt : read(response.Body);
  if (!value) {
    Notify(result, request, std::nullopt, error.value_or(UnexplainedFailure));
    co_return false;
  }
  Notify(result, request, value, std::nullopt);
  Window::DequeueMainThread();
  co_return true;
}

std::optional<std::string> ReadAudio(std::string_view reply) {
  return std::string(reply);
}

}  // namespace

QueryRoutine SynthesizeSpeech(PollySynthesizeSpeechRequest request,
                              SynthesizeSpeechHandler result) {
  return Post("SynthesizeSpeechRequest", request, request.Text.value_or(""), ReadAudio, result);
}

QueryRoutine StartSpeechSynthesisTask(PollyStartSpeechSynthesisTaskRequest request,
                                      StartSpeechSynthesisHandler result) {
  return Post("StartSpeechSynthesisTaskRequest", request, request.Text.value_or(""),
              ReadRecord<PollySynthesisTask>, result);
}

QueryRoutine ListSpeechSynthesisTasks(PollyListSpeechSynthesisTasksRequest request,
                                      PollySynthesizeSpeechHandler result) {
  return Post("ListSpeechSynthesisTasksRequest", request, std::nullopt,
              ReadRecords<PollySynthesisTask>, result);
}

}  // namespace Quendry::Polly
