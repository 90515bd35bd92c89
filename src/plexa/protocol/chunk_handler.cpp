#include "plexa/protocol/chunk_handler.h"

#include "plexa/protocol/secrets.h"

namespace Quendry {
namespace {

constexpr size_t BufferSize = 256;

}  // namespace

ChunkHandler::ChunkHandler(ReplyCallback handler, std::string errorPrefix)
    : HttpReceiver(BufferSize),
      _handler(std::move(handler)),
      _errorPrefix(std::move(errorPrefix)) {}

void ChunkHandler::ReceiveData(std::string_view bytes) {
  size_t searchFrom = _text.size();
  _text += bytes;
  while (!IsHtmlPage(_text)) {
    const size_t end = _text.find('\n', std::exchange(searchFrom, 0));
    if (end == std::string::npos) return;
    const std::string line = _text.substr(0, end);
    _text.erase(0, end + 1);
    Deliver(line);
  }
}

void ChunkHandler::CompleteContent() {
  Deliver(std::exchange(_text, {}));
}

void ChunkHandler::Deliver(const std::string& line) {
  if (line.starts_with(_errorPrefix) || IsHtmlPage(line)) {
    _deliveredError = true;
    Notify(_handler, std::nullopt, MaskSecrets(line));
  } else if (!line.empty()) {
    Notify(_handler, line, std::nullopt);
  }
}

QueryRoutine ChunkHandler::Stream(PlexaPost post, Ref<ChunkHandler> handler, std::string noReply) {
  const Engine::HttpResponse response = co_await PostToPlexa(std::move(post), handler.Get());
  if (!response.Succeeded()) {
    Notify(handler->_handler, std::nullopt, FailureText(response, noReply));
    co_return false;
  }
  if (handler->DeliveredError()) co_return false;
  Notify(handler->_handler, std::nullopt, std::nullopt);
  co_return true;
}

}  // namespace Quendry
