/*
 * Follows a report along the three ways it can leave the program: the mail program opened through
 * `xdg-open`, the web form and the mail script. A FakeProgram records what it was called with,
 * `cloud` records the posts, and the command `sent` is dispatched when a mailing is done. Sending
 * runs in routines, so the checks have to wait for FinishSending or WaitForCommand.
 */
#include "reports/support/mailer.h"

#include <gmock/gmock.h>

#include "base/routine_scheduler.h"
#include "base/settings.h"
#include "engine/scene/scene.h"
#include "engine/system/opener.h"
#include "frame/logs/error.h"
#include "support/fake_program.h"
#include "support/test_app.h"
#include "support/test_cloud.h"

namespace Testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAre;

class MailerTest : public ::testing::Test {
 protected:
  // Settings are static, so the addresses set here would otherwise reach the next test.
  ~MailerTest() override { Settings::Reset(); }

  // Waits until no routine is left in the scene, not just for one post, because a mailing may
  // start several.
  void FinishSending() {
    constexpr double Limit = 36000;
    app.WaitFor([] { return Engine::Scene::Current().Routines().RunningCount() == 0; }, Limit);
    app.Step(2);
  }

  void MailLog() {
    app.Send(Window::Command::ErrorLogConfirm());
    FinishSending();
  }

  // Declared before `app` and so destroyed after it, which keeps the server there for as long as
  // the app may send.
  TestCloud cloud;
  TestApp app;
  const CommandInfo sent = CommandInfo::New();
};

TEST_F(MailerTest, TheLogIsDeletedOnlyOnceAMailProgramHasIt) {
  app.AllowLog("");
  Settings::Set(Mailer::SupportAddressSetting, "help@example.org");
  Error::WriteLine("a b+c&d");
  {
    // A mail program that fails must not cost the user the log. The block ends the life of this
    // fake before the working one is set up under the same name.
    const FakeProgram broken("xdg-open", "exit 3");
    MailLog();
    EXPECT_TRUE(Error::HasLog());
  }

  const FakeProgram opener("xdg-open");
  MailLog();
  // The blank, "+" and "&" have to be percent-encoded; a bare "&" would end the body and begin
  // another field of the address.
  EXPECT_THAT(opener.Arguments(),
              AllOf(StartsWith("mailto:help@example.org?subject=ErrorLog%3A%20"),
                    HasSubstr("a%20b%2Bc%26d")));
  EXPECT_FALSE(Error::HasLog());

  // The log alone reaches the length limit, so with the address and subject around it the link is
  // too long. The working opener is still in place, yet the log must be kept.
  Error::WriteLine(std::string(Engine::MaxOpenLength, 'x'));
  MailLog();
  EXPECT_TRUE(Error::HasLog());
}

TEST_F(MailerTest, TheWebFormIsPostedOncePerAddress) {
  Settings::Set(Mailer::WebServerSetting, cloud.Address());
  cloud.Reply(Mailer::ErrorReportPath, "ok", 3);
  // Both ";" and "," separate addresses. The three posts may arrive in any order, but together
  // they dispatch `sent` once.
  Mailer::Post(app.GetWindow(), "Subject", "a@x;b@x,c@x", "Body", sent, false);
  FinishSending();
  std::vector<std::string> recipients;
  for (const ServerRequest& post : cloud.Requests()) recipients.push_back(*post.Field("mailto"));
  EXPECT_THAT(recipients, UnorderedElementsAre("a@x", "b@x", "c@x"));
  EXPECT_EQ(app.Dispatched(sent).size(), 1u);

  app.ExpectLog("Mailer.Send error: ");
  cloud.Reply(Mailer::ErrorReportPath, "", 1, 500);
  Mailer::Post(app.GetWindow(), "Subject", "a@x", "Body", sent, false);
  FinishSending();
  EXPECT_EQ(app.Dispatched(sent).size(), 1u);
}

TEST_F(MailerTest, TheMailScriptGetsOnlyWhatIsSetAndAlwaysEnds) {
  app.ExpectLog("Http Error");
  cloud.Misbehave(Mailer::MailScriptPath, ServerFault::Status500);
  Mailer::PostThroughSmtp(app.GetWindow(),
                          {.Subject = "S", .To = "t@x", .From = "f@x", .Body = "B"}, sent);
  // The script answers with status 500, and the command must come all the same, or whoever waits
  // for it would never go on.
  app.WaitForCommand(sent);
  // Optional fields that were not set are left out of the form altogether, not sent empty.
  EXPECT_THAT(cloud.Requests().at(0).FieldNames(),
              ElementsAre("Subject", "Body", "To", "Security", "From"));
}

}  // namespace
}  // namespace Testing
