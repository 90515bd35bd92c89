/*
 * Compiles small SVG sheets into pictures and looks at the decoded pixels, the side files and the
 * error messages. Setup puts two icons where the compiler looks for installed packages, so a sheet
 * can refer to them as "icon:red" and "icon:blue" without an installation. Each test then writes
 * one sheet, compiles it and reads the results from the output folder.
 */
#include "content/art/picture_sheets.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "compiler_fixture.h"
#include "content/core/cache.h"
#include "engine/image/image_codec.h"
#include "engine/image/texture.h"

namespace Content {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;

class PictureSheetsTest : public Testing::CompilerFixture {
 protected:
  /// Stands two icons in the place of the installed packages. Both call their gradient "a".
  void SetUp() override {
    WriteSource("package-lock.json", "{}");
    // The package folder is named by a key made from the text of the lock file above. The two
    // texts must change together, or the icons are not found.
    const auto icons = _folder / "cache/packages" / CacheKey({"{}"}) / "@material-design-icons";
    for (const char* color : {"red", "blue"}) {
      WriteFile(icons / fmt::format("svg/round/{}.svg", color),
                fmt::format(R"svg(<svg width="24" height="24" viewBox="0 0 1 1">
                                <linearGradient id="a"><stop stop-color="{}"/></linearGradient>
                                <rect width="1" height="1" fill="url(#a)"/></svg>)svg",
                            color));
    }
  }

  /// Compiles a sheet whose body begins on line 2.
  Outcome CompileSheet(const std::string& body) {
    WriteSource("art/sheet.svg", "<svg data-folder=\"Art\">\n" + body + "</svg>");
    return Compile(AddPictureSheets);
  }

  std::shared_ptr<Engine::Texture> Picture(const std::string& name) const {
    return Engine::DecodeImage(ReadFile(OutputPath("builtin/Art/" + name)));
  }
};

TEST_F(PictureSheetsTest, APictureGetsItsTwinItsBordersAndTheSheetsStyle) {
  // The viewBox alone gives the size, 10 by 8, and the twin is 20 by 16. The rectangle spans 30 to
  // 35, the left half, so in the twin column 9 is lime and column 10 is empty. Row 15 is the last
  // one.
  const Outcome outcome = CompileSheet(R"(<style>rect { fill: lime }</style>
      <svg id="box" viewBox="30 40 10 8" data-slice="1 2 3 4">
        <rect x="30" y="40" width="5" height="8"/>
      </svg>)");
  ASSERT_THAT(outcome.errors, IsEmpty());

  EXPECT_EQ(Picture("box.png")->Height(), 8);
  const auto twin = Picture("box@2x.png");
  EXPECT_EQ(twin->Width(), 20);
  EXPECT_EQ(twin->GetPixel(9, 15), (Engine::Pixel{0, 255, 0, 255}));
  EXPECT_EQ(twin->GetPixel(10, 15), Engine::Pixel{});
  EXPECT_EQ(ReadFile(OutputPath("builtin/Art/box.slice")), "1 2 3 4\n");
}

TEST_F(PictureSheetsTest, NestedPicturesFillTheirBoxesAndKeepTheirOwnGradients) {
  // Each icon is 24 wide and must be stretched to its box of 40. The pixels checked are the bottom
  // right corners of the two boxes. Were the two gradients named "a" mixed up, both icons would
  // have one colour.
  const Outcome outcome = CompileSheet(R"(<svg id="pair" width="80" height="40">
      <use href="icon:red" width="40" height="40"/>
      <use href="icon:blue" x="40" width="40" height="40"/></svg>)");
  ASSERT_THAT(outcome.errors, IsEmpty());

  EXPECT_EQ(Picture("pair.png")->GetPixel(39, 39), (Engine::Pixel{255, 0, 0, 255}));
  EXPECT_EQ(Picture("pair.png")->GetPixel(79, 39), (Engine::Pixel{0, 0, 255, 255}));
}

TEST_F(PictureSheetsTest, AFaultIsReportedWithItsLine) {
  const std::string open = "<svg id='p' width='8' height='8'>\n";
  const std::pair<std::string, std::string> cases[] = {
      {open + "<use href='icon:green'/></svg>", "3: error: there is no picture \"icon:green\""},
      {open + "\n<rect fill='url(#sky)'/></svg>", "4: error: nothing has the id \"sky\""},
      {open + "<g></svg>", "3: error: Start-end tags mismatch"},
      {"<svg id='p'/>", "2: error: a picture needs a width and height, or a viewBox"},
      {"<svg id='p' width='8' height='8' data-slice='4'/>",
       "2: error: the borders leave no middle to stretch"},
  };
  for (const auto& [body, message] : cases) {
    EXPECT_THAT(CompileSheet(body).errors, ElementsAre(EndsWith("art/sheet.svg:" + message)));
  }
}

}  // namespace
}  // namespace Content
