#include "plexa/records/user_message.h"

#include "base/random.h"
#include "base/unicode.h"
#include "frame/logs/error.h"
#include "plexa/plexa_utils.h"

namespace Quendry {
namespace {

constexpr int MaxSubjectLength = 44;

}  // namespace

QueryRoutine UserMessage::CreateMessage(Ref<Auth> session, std::string toId,
                                        std::string subjectText, std::string messageText,
                                        std::optional<DateTime> expiry,
                                        CreateMessageResult result) {
  const std::string id = NewGuid();
  const ReplyCallback reportErrors = [&](const OptionalText&, const OptionalText& error) {
    if (error) Notify(result, error);
  };
  const bool created = co_await session->QueryTeacher(
      "CreateMessage", "sss", {id, Utf16Substring(subjectText, 0, MaxSubjectLength), messageText},
      LoggingErrors("UserMessage.CreateMessage error1 = ", reportErrors));
  if (!created) co_return false;

  OptionalText expiryText;
  if (expiry) expiryText = PlexaUtils::ToSql(expiry->ToUniversalTime());
  const ReplyCallback report = [&](const OptionalText&, const OptionalText& error) {
    Notify(result, error);
  };
  co_return co_await session->QueryTeacher(
      "SendMessage", "ssss", {toId, session->user_id, expiryText, id},
      LoggingErrors("UserMessage.CreateMessage error = ", NothingButErrorsAfterOne(report)));
}

QueryRoutine UserMessage::GetMessages(Ref<Auth> session, GetMessagesResult result) {
  co_await RunQuery(session->Teacher(), {"PurgeExpiredMessages"});

  const auto report = [&](const Ref<UserMessage>& message, const OptionalText& error) {
    if (error) Error::WriteLine("UserMessage.GetMessages error2 = " + *error);
    Notify(result, message, error);
  };
  co_return co_await QueryRecords<UserMessage>(session->Teacher(),
                                               {"GetMessages", "s", {session->user_id}}, report);
}

QueryRoutine UserMessage::MarkAsRead(Ref<Auth> session) const {
  return session->QueryTeacher("MarkMessageRead", "s", {user_message_id},
                               LoggingErrors("UserMessage.MarkAsRead error = "));
}

QueryRoutine UserMessage::Delete(Ref<Auth> session) const {
  return session->QueryTeacher("DeleteMessage", "s", {user_message_id},
                               LoggingErrors("UserMessage.Delete error = "));
}

void UserMessage::Read(PlexaRow& row) {
  row.Read("user_message_id", user_message_id);
  row.Read("user_id", user_id);
  row.Read("date", date);
  row.Read("expires", expires);
  row.Read("read", read);
  row.Read("from_id", from_id);
  row.Read("subject", subject);
  row.Read("message_id", message_id);
  row.Read("text", text);
}

}  // namespace Quendry
