#pragma once

#include <gmock/gmock.h>

#include "frame/logs/error.h"
#include "resources/addressable_resource_file.h"
#include "support/headless_host.h"
#include "support/test_content.h"

namespace Quendry {

/// A scene without a window, with content of the test's own and the error log at hand. Every line
/// that is logged must be taken by the test.
class ResourceFixture : public testing::Test {
 protected:
  ResourceFixture() {
    Error::SetObserver([this](const std::string& line) { _log.push_back(line); });
  }
  ~ResourceFixture() override {
    Error::SetObserver({});
    EXPECT_THAT(_log, testing::IsEmpty());
  }

  /// The lines logged since the last call.
  std::vector<std::string> TakeLog() { return std::exchange(_log, {}); }

  Testing::HeadlessHost _host;
  Testing::TestContent _content;
  /// The files of "builtin/" and of "bundles/Stories/".
  Ref<ResourceFile> _builtIn = Make<ResourceFile>("App//Resources");
  Ref<AddressableResourceFile> _bundles = Make<AddressableResourceFile>("Stories");

 private:
  std::vector<std::string> _log;
};

}  // namespace Quendry
