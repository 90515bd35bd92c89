/*
 * Sends short messages by one of three routes: the user's mail program, a form post to the
 * publisher's web server for each recipient, or a signed form to the Plexa server. Post and
 * PostThroughSmtp start coroutines and do not hand the outcome to their caller; a completion
 * command is queued on the window instead. The coroutines hold that window weakly, so the command
 * is dropped if the window has gone by then.
 */
#include "reports/support/mailer.h"

#include "base/crypto.h"
#include "base/settings.h"
#include "base/strings.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "engine/system/opener.h"
#include "engine/system/reachability.h"
#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "plexa/auth.h"
#include "plexa/protocol/plexa_post.h"
#include "plexa/protocol/secrets.h"

namespace Quendry::Mailer {
namespace {

void Queue(const Weak<Window>& target, const CommandInfo& command) {
  if (const Ref<Window> window = target.Live()) window->QueueCommand(command);
}

// The parameters are values because the coroutine can outlive the call that started it.
Routine QueueOnceOpened(Weak<Window> window, RoutineOf<bool> opening, CommandInfo onSend) {
  if (co_await opening) Queue(window, onSend);
}

Routine Send(Weak<Window> window, Engine::HttpForm form, CommandInfo onSend) {
  // The path begins with a slash, so slashes at the end of the setting are trimmed to avoid a
  // double one.
  const std::string url = TrimEnd(Settings::Get(WebServerSetting), "/") + ErrorReportPath;
  const Engine::HttpResponse response = co_await Engine::Http::Send({url, std::move(form)});
  if (response.Succeeded()) {
    Queue(window, onSend);
  } else {
    Error::WriteLine("Mailer.Send error: " + response.Error);
  }
}

// Secrets in the reply are masked before it reaches the log. An HTTP error "404" without a reply
// reads "Http Error404!", and a network failure "timeout" reads "Network Error(timeout)".
std::string DescribeFailure(const Engine::HttpResponse& response) {
  const std::string reply = MaskSecrets(response.Body);
  if (response.Outcome == Engine::HttpOutcome::HttpError) {
    return "Http Error" + response.Error + (reply.empty() ? "!" : reply);
  }
  std::string text = "Network Error";
  if (!reply.empty()) text += " [" + reply + "]";
  if (!response.Error.empty()) text += "(" + response.Error + ")";
  return text;
}

/// The script wants its proof in the middle of the form. Throws `CryptoError`.
Engine::HttpForm SignedForm(const Message& message) {
  Engine::HttpForm form;
  form.Add("Subject", message.Subject);
  form.Add("Body", message.Body);
  form.Add("To", message.To);
  // The proof is computed over subject, recipient and body joined in this order, which is not the
  // order of the form fields. It must use the same values that the form carries.
  form.Add("Security", Auth::Encrypt(message.Subject + message.To + message.Body));
  if (message.Html) form.Add("IsHtml", "true");
  if (!message.ToName.empty()) form.Add("ToName", message.ToName);
  form.Add("From", message.From);
  if (!message.FromName.empty()) form.Add("FromName", message.FromName);
  if (!message.Bcc.empty()) form.Add("Bcc", message.Bcc);
  return form;
}

Routine MailScript(Weak<Window> window, Message message, CommandInfo onSend) {
  // Signing happens inside the try block, so a CryptoError is logged here and the command below is
  // still queued.
  try {
    const Engine::HttpResponse response =
        co_await PostToPlexa({PlexaUrl(MailScriptPath), SignedForm(message)});
    if (!response.Succeeded()) Error::WriteLine(DescribeFailure(response));
  } catch (const CryptoError& failure) {
    Error::WriteLine("Mailer could not sign the message", failure);
  }
  Queue(window, onSend);
}

}  // namespace

void Post(Window& window, const std::string& subject, const std::string& mailto,
          const std::string& body, CommandInfo onSend, bool throughEmailClient) {
  if (throughEmailClient) {
    Window::RunCoroutine(QueueOnceOpened(&window, Mail(subject, mailto, body), onSend));
    return;
  }
  // Both separators are reduced to commas first, so "one;two,three" leads to three posts.
  for (const std::string& recipient : Split(Replace(mailto, ";", ","), ',')) {
    Engine::HttpForm form{{{"mailto", recipient}, {"subject", subject}, {"body", body}}};
    // The exchange gives the command to the first post and null to the rest, so it is queued at
    // most once. If the first post fails, a later success does not queue it.
    Window::RunCoroutine(Send(&window, std::move(form), std::exchange(onSend, nullptr)));
  }
}

RoutineOf<bool> Mail(std::string subject, std::string mailTo, std::string body) {
  // Escaping keeps characters such as "&" in the subject or body from ending their field in the
  // link.
  return Engine::OpenWithSystem("mailto:" + mailTo + "?subject=" + Engine::EscapeUrl(subject) +
                                "&body=" + Engine::EscapeUrl(body));
}

// Through the handle a caller can follow or stop the sending.
RoutineHandle PostThroughSmtp(Window& window, Message message, CommandInfo onSend) {
  return Window::RunCoroutine(MailScript(&window, std::move(message), std::move(onSend)));
}

bool HasConnectivity() {
  return Engine::IsInternetReachable();
}

}  // namespace Quendry::Mailer
