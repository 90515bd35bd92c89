/*
 * Checks the file, XML and settings helpers against real bytes: writes that fail half way, damaged
 * files put aside, names that climb out of their folder, text that XML cannot hold as it stands,
 * and malformed JSON. Tests that touch the disk each make their own temporary folder, so none sees
 * another's files. The xmllint tool and the log capture serve as outside witnesses.
 */
#include "base/files.h"

#include <gmock/gmock.h>

#include "base/settings.h"
#include "base/xml.h"
#include "support/log_capture.h"
#include "support/run_tool.h"
#include "support/temp_folder.h"

namespace Base {
namespace {

using ::testing::ElementsAre;

TEST(FilesTest, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNothingElse) {
  const Testing::TempFolder folder;
  const auto path = folder / "work.xml";
  Files::Write(path, "old");
  for (int failing = 0; failing < 4; ++failing) {
    // The step counter lives in the lambda, so each pass counts from 0 again. With failing at 2,
    // the first two calls return 0 and the third reports a full disk. Since the write must throw
    // in all four passes, it has to consult the injector at least four times.
    Files::SetFaultInjector(
        [failing, step = 0](auto, const auto&) mutable { return step++ == failing ? ENOSPC : 0; });
    EXPECT_THROW(Files::Write(path, "new"), FileError);
    Files::SetFaultInjector({});
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_THAT(Files::ListFiles(folder.Path()), ElementsAre(path));
  }
}

TEST(FilesTest, SettingAsideNeverOverwritesAnEarlierCasualty) {
  const Testing::TempFolder folder;
  for (const char* bytes : {"first", "second"}) {
    Files::Write(folder / "a.xml", bytes);
    Files::SetAside(folder / "a.xml");
  }
  EXPECT_EQ(Files::ReadIfExists(folder / "a.xml"), std::nullopt);
  EXPECT_EQ(Files::Read(folder / "a.xml.bad"), "first");
  EXPECT_EQ(Files::Read(folder / "a.xml.bad2"), "second");
}

TEST(FilesTest, TellsNamesThatLeaveTheirFolder) {
  for (const char* name : {"..", "../a", "a/../../b", "/etc"}) {
    EXPECT_FALSE(Files::StaysInside(name)) << name;
    EXPECT_FALSE(Files::IsPlainName(name)) << name;
  }
  // Two dots climb only when they are a whole segment, so "..c" is an ordinary name.
  EXPECT_TRUE(Files::StaysInside("a//b/..c"));
  EXPECT_TRUE(Files::IsPlainName("Zoë M."));
}

TEST(XmlTest, AnyTextSurvivesAsAWellFormedFile) {
  const XmlDocument document = Xml::NewDocument();
  // The name starts with a digit, holds a space and already contains what looks like an escape,
  // which must come back as literal text and not as a space.
  auto root = document->append_child(Xml::EncodeName("1 a_x0020_").c_str());
  Xml::SetAttribute(root, "value", " a\nb\x01");
  root.append_child("blank").text() = "  ";
  root.append_child("odd").text() = " <é\x02\xFF";

  const std::string bytes = Xml::ToString(*document);
  EXPECT_EQ(Testing::RunTool({"xmllint", "--noout", "-"}, bytes).errors, "");
  const XmlDocument read = Xml::Parse(bytes);
  root = read->document_element();
  EXPECT_EQ(Xml::DecodeName(root.name()), "1 a_x0020_");
  EXPECT_STREQ(root.attribute("value").value(), " a\nb");
  // Two spaces from "blank" and one from "odd" make the three in front. The control character is
  // dropped, while the invalid byte becomes U+FFFD.
  EXPECT_EQ(Xml::InnerText(root), "   <é\uFFFD");
  EXPECT_THROW(Xml::Parse(bytes.substr(0, bytes.size() - 9)), XmlError);
  EXPECT_THROW(Xml::Parse(""), XmlError);
}

TEST(SettingsTest, AMalformedFileIsReportedWithItsPositionButNotItsText) {
  const Testing::TempFolder folder;
  const Testing::LogCapture log;
  const auto file = folder / "settings.json";
  Files::Write(file, "{\n \"key\" = \"secret\"}");
  Settings::LoadOverrides(file);
  // Column 8 is the equals sign, counted from 1 with the leading space.
  EXPECT_THAT(log.Lines(), ElementsAre(file.string() + ": malformed JSON at line 2, column 8"));
}

}  // namespace
}  // namespace Base
