#include "plexa/protocol/query_channel.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/settings.h"
#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "plexa/auth.h"
#include "plexa/protocol/chunk_handler.h"
#include "plexa/protocol/record_queries.h"

namespace Quendry {
namespace {

/// The receiver of a row query. It hands each line over through the window's main-thread queue.
/// Lines that are still queued when it goes are dropped, since whatever the callback captured has
/// gone with the stopped routine.
class AuthChunkHandler : public ChunkHandler {
 public:
  explicit AuthChunkHandler(ReplyCallback handler)
      : ChunkHandler(std::bind_front(&AuthChunkHandler::Enqueue, this), "Exception:"),
        _recipient(Make<Recipient>(Recipient{std::move(handler)})) {}
  AuthChunkHandler(const AuthChunkHandler&) = delete;

  /// Delivers the end mark or a failure, after all queued lines.
  void DeliverLast(const OptionalText& error) {
    Window::DequeueMainThread();
    Notify(_recipient->Handler, std::nullopt, error);
  }

  /// Whether the callback threw, and so may have missed a row.
  bool LostLine() const { return _recipient->LostLine; }

 private:
  struct Recipient {
    ReplyCallback Handler;
    bool LostLine = false;
  };

  void Enqueue(const OptionalText& line, const OptionalText& error) {
    Window::EnqueueOnMainThread([weakRecipient = Weak(_recipient), line, error] {
      const Ref<Recipient> recipient = weakRecipient.Lock();
      if (recipient && !Guarded([&] { Notify(recipient->Handler, line, error); })) {
        recipient->LostLine = true;
      }
    });
  }

  Ref<Recipient> _recipient;
};

std::string ToJsonArray(const QueryParameters& parameters) {
  JsonValue array = JsonValue::array();
  for (const QueryValue& parameter : parameters) {
    std::visit(
        [&]<class T>(const T& value) {
          if constexpr (std::same_as<T, std::monostate>) {
            array.push_back(nullptr);
          } else {
            array.push_back(value);
          }
        },
        parameter.Value());
  }
  return Json::ToString(array);
}

PlexaPost MakePost(const QueryChannel& channel, const ServerCall& call) {
  const Ref<Auth>& session = channel.Session;
  const std::string authId =
      session ? session->auth_id : Settings::Get(PlexaSettings::LimitedChannelId);
  PlexaPost post{.Url = PlexaUrl(channel.Endpoint), .SignedText = authId + call.Function};
  post.Form.Add("AuthId", authId);
  post.Form.Add("DeviceKey", Auth::DeviceKey());
  post.Form.Add("Function", call.Function);
  if (!call.Types.empty()) {
    post.Form.Add("ParamTypes", call.Types);
    post.Form.Add("ParamList", ToJsonArray(call.Parameters));
  }
  if (session && !session->IsStudent() && !channel.StudentId.empty()) {
    post.Form.Add("StudentId", channel.StudentId);
  }
  return post;
}

OptionalText Objection(const QueryChannel& channel, const ServerCall& call) {
  const Ref<Auth>& session = channel.Session;
  if (session && session->IsExpired()) return "Auth expired!";
  if (call.Types.size() != call.Parameters.size()) return "Auth.Query unmatched params!";
  if (session && channel.Endpoint.empty()) {
    return "Auth.QueryEnumerator unhandled user_type : " + session->user_type;
  }
  return std::nullopt;
}

}  // namespace

QueryRoutine RunQuery(QueryChannel channel, ServerCall call, ReplyCallback result) {
  if (channel.Session) co_await channel.Session->Renew();
  if (const OptionalText objection = Objection(channel, call)) {
    Error::WriteLine(*objection);
    co_return false;
  }

  AuthChunkHandler handler(std::move(result));
  Engine::HttpResponse response = co_await PostToPlexa(MakePost(channel, call), &handler);
  if (!response.Succeeded()) {
    response.Body += handler.GetText();
    handler.DeliverLast(FailureText(response, ""));
    co_return false;
  }
  handler.DeliverLast(std::nullopt);
  co_return !handler.DeliveredError() && !handler.LostLine();
}

QueryRoutine RunFindOrInsert(QueryChannel channel, ServerCall find, ServerCall insert,
                             ReplyCallback result) {
  OptionalText found;
  OptionalText failure;
  const ReplyCallback keepLast = [&](const OptionalText& row, const OptionalText& error) {
    if (error) failure = error;
    if (!row || *row == SuccessLine) return;
    if (PlexaRow::Parse(*row)) {
      found = row;
    } else {
      LogUnreadableRow(*row);
      failure = UnexplainedFailure;
    }
  };
  if (!co_await RunQuery(channel, find, keepLast) || failure) {
    Notify(result, std::nullopt, failure.value_or(UnexplainedFailure));
    co_return false;
  }
  if (found) {
    Notify(result, found, std::nullopt);
    co_return true;
  }

  const std::string logPrefix =
      "Auth.QueryIfNotExists failed ifNotExistFunction " + insert.Function + " -- ";
  bool stored = co_await RunQuery(channel, insert, LoggingErrors(logPrefix));
  // An insert can be refused because another device has just made the row.
  const ReplyCallback noteRow = [&](const OptionalText& row, const OptionalText& error) {
    if (row && *row != SuccessLine) stored = true;
    Notify(result, row, error);
  };
  const bool answered = co_await RunQuery(channel, find, noteRow);
  co_return (answered && stored);
}

ReplyCallback LoggingErrors(std::string prefix, ReplyCallback next) {
  return [prefix = std::move(prefix), next = std::move(next)](const OptionalText& row,
                                                              const OptionalText& error) {
    if (error) Error::WriteLine(prefix + *error);
    Notify(next, row, error);
  };
}

ReplyCallback KeepingError(OptionalText& error) {
  return [&error](const OptionalText&, const OptionalText& delivered) {
    if (delivered) error = delivered;
  };
}

ReplyCallback WhenConfirmed(std::function<void()> change, ReplyCallback next) {
  return [change = std::move(change), next = std::move(next)](const OptionalText& row,
                                                              const OptionalText& error) {
    if (row) change();
    Notify(next, row, error);
  };
}

ReplyCallback NothingButErrorsAfterOne(ReplyCallback next) {
  return [failed = false, next = std::move(next)](const OptionalText& row,
                                                  const OptionalText& error) mutable {
    failed = failed || error;
    if (error || !failed) Notify(next, row, error);
  };
}

}  // namespace Quendry
