#include "reports/support/updater.h"

#include <gmock/gmock.h>

#include "base/crypto.h"
#include "plexa/storage/s3.h"
#include "support/fake_program.h"
#include "support/test_app.h"
#include "support/test_cloud.h"
#include "users/preferences/system_preferences.h"

namespace Testing {
namespace {

class UpdaterTest : public ::testing::Test {
 protected:
  static constexpr char Key[] = "Software/Product/Setup99.1.5n.run";

  void Search() {
    app.Run(Updater::FindUpdater(&app.GetWindow(), "Software/Product", "Setup", ".run", true));
  }

  void Accept(int64_t listedSize, const std::string& listedTag) {
    cloud.PutObject(S3::PublicBucket, Key, installer);
    app.Show<Updater>(
        UpdaterInfo{Key,
                    {.Key = Key, .ETag = listedTag, .Size = listedSize, .Bucket = S3::PublicBucket},
                    {},
                    ""});
    app.Click("OK");
  }

  void WaitUntilClosed() {
    app.WaitFor([&] { return !app.Find<Updater>(); });
  }

  TestCloud cloud;
  TestApp app;
  const FakeProgram opener{"xdg-open"};
  const std::string installer = std::string(3000, 'i');
  const std::filesystem::path download = app.DataFolder() / "Setup99.1.5n.run";
};

TEST_F(UpdaterTest, OffersANewerVersionAndOpensItsInstaller) {
  cloud.PutObject(S3::PublicBucket, Key, installer, {{"notes", "Faster pages."}});
  Search();
  app.WaitForText("New Version Available: 99.1.5");
  EXPECT_TRUE(app.ShowsTextWith("What's new: Faster pages."));
  EXPECT_NE(app.GetWindow().GetSystemPreferences()->LastUpdate(), 0);
  app.SaveScreenshot("updater");

  app.Click("OK");
  app.WaitFor([&] { return !opener.Arguments().empty(); }, 36000);
  EXPECT_EQ(opener.Arguments(), download.string() + "\n");
  EXPECT_EQ(Files::Read(download), installer);
}

TEST_F(UpdaterTest, TheSameVersionIsNoUpdate) {
  cloud.PutObject(S3::PublicBucket, "Software/Product/Setup" + Window::ProgramVersion() + ".run",
                  installer);
  Search();
  app.WaitForText("No Updates");
}

TEST_F(UpdaterTest, KeepsOnlyADownloadThatMatchesTheListing) {
  app.ExpectLog("Failed to download update file?? ");
  const std::string tag = '"' + Crypto::ToHex(Crypto::Md5(installer)) + '"';
  const std::pair<int64_t, std::string> mismatches[] = {{3001, tag}, {3000, std::string(32, 'A')}};
  for (const auto& [size, listedTag] : mismatches) {
    Accept(size, listedTag);
    WaitUntilClosed();
    EXPECT_FALSE(Files::IsFile(download));
  }
  EXPECT_EQ(opener.Arguments(), "");

  Accept(3000, tag);
  WaitUntilClosed();
  EXPECT_TRUE(Files::IsFile(download));
}

TEST_F(UpdaterTest, CancelDeletesThePartialFile) {
  cloud.Misbehave("", ServerFault::Stall);
  Accept(3000, "");
  app.AdvanceSeconds(1);
  app.SaveScreenshot("updater-downloading");
  EXPECT_TRUE(Files::IsFile(download));
  app.Click("Cancel");
  EXPECT_FALSE(Files::IsFile(download));
}

}  // namespace
}  // namespace Testing
