#pragma once

#include "plexa/auth.h"

namespace Quendry {

/// A message that the server holds for a teacher: the message itself together with its delivery to
/// that teacher. Errors of all calls are logged.
class UserMessage : public Object {
 public:
  using CreateMessageResult = std::function<void(const OptionalText& error)>;
  using GetMessagesResult =
      std::function<void(const Ref<UserMessage>& message, const OptionalText& error)>;

  /// Makes a message from the signed-in teacher, and sends it. A long subject is cut. `result` is
  /// called for each delivery of the sending, but never without an error after one with an error.
  static QueryRoutine CreateMessage(Ref<Auth> session, std::string toId, std::string subjectText,
                                    std::string messageText, std::optional<DateTime> expiry,
                                    CreateMessageResult result);

  /// Delivers the signed-in teacher's messages, and then (none, none).
  static QueryRoutine GetMessages(Ref<Auth> session, GetMessagesResult result);

  /// These two leave the record as it is.
  QueryRoutine MarkAsRead(Ref<Auth> session) const;
  QueryRoutine Delete(Ref<Auth> session) const;

  void Read(PlexaRow& row);

  /// The id of the delivery.
  std::string user_message_id;
  /// The recipient.
  std::string user_id;
  /// In UTC.
  DateTime date;
  std::optional<DateTime> expires;
  uint8_t read = 0;
  std::string from_id;
  std::string subject;
  /// The id that all deliveries of the message share.
  std::string message_id;
  std::string text;
};

}  // namespace Quendry
