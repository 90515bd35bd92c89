/*
 * Checks that the message dialog removes a message from the server when the teacher leaves it, and
 * not when it is shown.
 */
#include "reports/cloud/plexa_message_dialog.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "plexa/records/user_message.h"
#include "support/test_app.h"
#include "support/test_cloud.h"

namespace Testing {
namespace {

TEST(PlexaMessageDialog, DeletesAMessageOnlyOnceTheTeacherHasMovedPastIt) {
  TestCloud cloud;
  TestApp app;
  std::vector<Ref<UserMessage>> messages;
  for (const std::string subject : {"Welcome", ""}) {
    messages.push_back(Make<UserMessage>());
    // The id of the new row ties the local message to it, so that the test can tell which row was
    // deleted.
    messages.back()->user_message_id =
        cloud.AddRow("user_messages", {{"user_id", cloud.TeacherId()}}).at("user_message_id");
    messages.back()->date = DateTime::UtcNow();
    messages.back()->subject = subject;
    messages.back()->text = "New stories are on the shelf. " + subject;
  }
  const Ref<Auth> session = cloud.SignIn();
  // With no messages to show, no dialog may appear.
  app.Show<PlexaMessageDialog>(session, std::vector<Ref<UserMessage>>());
  EXPECT_FALSE(app.Find<PlexaMessageDialog>());

  app.Show<PlexaMessageDialog>(session, messages);
  app.SaveScreenshot("plexa-message");
  EXPECT_TRUE(app.Shows("Subject: Welcome"));
  app.Click("Next");
  EXPECT_FALSE(app.ShowsTextWith("Subject"));
  // The deletion reaches the server after the click, so the test waits for it. The row that is
  // left must be the second message's.
  app.WaitFor([&] { return cloud.Rows("user_messages").size() == 1; });
  EXPECT_EQ(cloud.Rows("user_messages")[0].at("user_message_id"), messages[1]->user_message_id);

  // Closing counts as moving past the last message.
  app.Click("Close");
  app.WaitFor([&] { return cloud.Rows("user_messages").empty(); });
  EXPECT_FALSE(app.Find<PlexaMessageDialog>());
}

}  // namespace
}  // namespace Testing
