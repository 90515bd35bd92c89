/*
 * Runs a request as a routine that polls its transfer once a frame until it is done. Body bytes
 * are taken out after each poll and go to the receiver once a success status is known, or else
 * into a string for the response. At the end the status and the transfer's failure text together
 * decide the outcome.
 */
#include "engine/net/http.h"

#include <fmt/format.h>

#include "engine/net/http_transfer.h"
#include "engine/scene/polled_service.h"

namespace Engine {

void HttpReceiver::InChunks(std::string_view bytes,
                            const std::function<void(std::string_view)>& take) const {
  // Ten bytes in chunks of 4 go out as 4, 4 and 2. Empty input can make the step 0, but the loop
  // then never starts.
  const size_t step = _chunkSize > 0 ? _chunkSize : bytes.size();
  for (size_t offset = 0; offset < bytes.size(); offset += step) take(bytes.substr(offset, step));
}

namespace Http {
namespace {

/// An endless reply must not be able to use up the memory.
constexpr size_t MaxKeptBytes = 64 * 1024 * 1024;

std::chrono::milliseconds& Patience() {
  static std::chrono::milliseconds patience{0};
  return patience;
}

/// Keeps frames coming at the full rate, since a transfer moves only once a frame.
class FrameDemand : public PolledService {
  bool Poll() override { return true; }
};

bool IsSuccessStatus(int status) {
  return status / 100 == 2;
}

HttpResponse Conclude(const HttpTransfer& transfer, std::string body) {
  HttpResponse response{.Status = transfer.Status(), .Body = std::move(body)};
  const bool whole = transfer.Failure().empty();
  // An error status outranks a broken transfer, so a 404 cut short is still an HttpError. A 200
  // cut short falls through to the last branch, where the outcome keeps its default, NetworkError.
  if (response.Status >= 400 || (whole && !IsSuccessStatus(response.Status))) {
    response.Outcome = HttpOutcome::HttpError;
    response.Error = fmt::format("HTTP status {}", response.Status);
  } else if (whole) {
    response.Outcome = HttpOutcome::Success;
  } else {
    response.Error = transfer.Failure();
  }
  return response;
}

}  // namespace

RoutineOf<HttpResponse> Send(HttpRequest request, HttpReceiver* receiver) {
  HttpTransfer transfer(request);
  FrameDemand frames;
  request = {};  // The transfer has its own copy, and a form can hold megabytes.

  std::string kept;
  bool receiving = false;
  // The first wait comes before the first look at the transfer, so even a request refused at once
  // ends on a later frame. Done is tested after the data is taken, so the last bytes are not lost.
  do {
    co_await NextFrame();
    transfer.Poll(Patience());
    if (receiver && !receiving && IsSuccessStatus(transfer.Status())) {
      // Never reset, so the length is announced at most once and before any data.
      receiving = true;
      if (const auto length = transfer.ContentLength()) receiver->ReceiveContentLength(*length);
    }
    if (receiving) {
      receiver->InChunks(transfer.TakeData(),
                         std::bind_front(&HttpReceiver::ReceiveData, receiver));
    } else {
      kept += transfer.TakeData();
    }
    // Bytes given to a receiver do not count here, so such a reply may be longer.
    if (kept.size() > MaxKeptBytes) co_return HttpResponse{.Error = "The reply is too long"};
  } while (!transfer.Done());

  HttpResponse response = Conclude(transfer, std::move(kept));
  if (receiver && response.Succeeded()) receiver->CompleteContent();
  co_return response;
}

void SetPatience(std::chrono::milliseconds patience) {
  Patience() = patience;
}

}  // namespace Http
}  // namespace Engine
