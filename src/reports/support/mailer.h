#pragma once

#include <string>

#include "base/routine.h"
#include "frame/events/command_info.h"

namespace Quendry {
class Window;
}

/// Sends a short text, such as the error log, to the publisher. Every `onSend` may be null.
namespace Quendry::Mailer {

/// The keys of two installation settings: the publisher's mail address and its web server.
inline constexpr char SupportAddressSetting[] = "supportAddress";
inline constexpr char WebServerSetting[] = "publisherWebAddress";

inline constexpr char ErrorReportPath[] = "/email_scripts/app_error.php";
inline constexpr char MailScriptPath[] = "/utils/email.php";

/// Hands the message to the mail program, or posts it to the publisher's web form once for each
/// address of `mailto`, which commas or semicolons separate. Queues `onSend` only when the mail
/// program has opened, or the first post has succeeded. Failures are logged.
void Post(Window& window, const std::string& subject, const std::string& mailto,
          const std::string& body, CommandInfo onSend, bool throughEmailClient);

/// Opens a mail link, and gives whether that worked.
RoutineOf<bool> Mail(std::string subject, std::string mailTo, std::string body);

struct Message {
  std::string Subject;
  std::string To;
  std::string ToName = {};
  std::string From;
  std::string FromName = {};
  std::string Body;
  bool Html = false;
  std::string Bcc = {};
};

/// Has the Plexa server send the message. Queues `onSend` even after a failure, which is logged.
RoutineHandle PostThroughSmtp(Window& window, Message message, CommandInfo onSend);

bool HasConnectivity();

}  // namespace Quendry::Mailer
