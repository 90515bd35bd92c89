#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "base/strings.h"
#include "support/fake_program.h"
#include "support/run_tool.h"
#include "support/test_app.h"

namespace Testing {

/// The text that lies on each page, once qpdf and Ghostscript have accepted the file.
inline std::vector<std::string> PagesOf(const std::filesystem::path& pdf) {
  EXPECT_EQ(RunTool({"qpdf", "--check", pdf}).exitCode, 0);
  const ToolResult drawn =
      RunTool({"gs", "-q", "-dPDFSTOPONERROR", "-sDEVICE=nullpage", "-o", "/dev/null", pdf});
  EXPECT_EQ(drawn.exitCode, 0);
  EXPECT_EQ(drawn.output + drawn.errors, "");
  std::vector<std::string> pages = Split(RunTool({"pdftotext", "-layout", pdf, "-"}).output, '\f');
  pages.pop_back();
  return pages;
}

/// Stands in for the system's viewer.
class Viewer {
 public:
  explicit Viewer(const std::string& commands = "") : _opener("xdg-open", commands) {}

  std::vector<std::string> Opened() const { return SplitLines(_opener.Arguments()); }

  /// Gives the file or address that was opened last.
  std::string WaitForOpening(TestApp& app, size_t count = 1) const {
    constexpr double LimitSeconds = 3600;
    app.WaitFor([&] { return Opened().size() >= count; }, LimitSeconds);
    return Opened().back();
  }

 private:
  FakeProgram _opener;
};

}  // namespace Testing
