#pragma once

#include <string>
#include <string_view>

#include "plexa/protocol/plexa_post.h"

namespace Quendry {

/// Splits a reply into lines while it arrives, and delivers each that is not empty: as an error
/// when it begins with the error prefix, and otherwise as a result. An HTML page is one error.
class ChunkHandler : public Engine::HttpReceiver {
 public:
  explicit ChunkHandler(ReplyCallback handler, std::string errorPrefix = "Exception");

  void ReceiveData(std::string_view bytes) override;
  void CompleteContent() override;

  /// What was received but not delivered yet.
  const std::string& GetText() const { return _text; }
  bool DeliveredError() const { return _deliveredError; }

  /// Posts a form to one of the proxy scripts and streams its reply. The failure text follows a
  /// failed post, and the end mark only a reply without any error.
  static QueryRoutine Stream(PlexaPost post, Ref<ChunkHandler> handler, std::string noReply = "!");

 private:
  void Deliver(const std::string& line);

  ReplyCallback _handler;
  std::string _errorPrefix;
  std::string _text;
  bool _deliveredError = false;
};

}  // namespace Quendry
