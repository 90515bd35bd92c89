#include "base/strings.h"
#include "base/unicode.h"
#include "pdf/fonts/glyph_converter.h"
#include "pdf/fonts/pdf_true_type_font.h"
#include "pdf/fonts/ttf/table_directory.h"
#include "pdf/pdf_fixture.h"

namespace Testing {
namespace {

using ::testing::HasSubstr;
using PdfFontsTest = PdfTest;

/// Prints the glyphs whose outlines in the subset are not what the used text calls for.
constexpr const char* kCompareOutlines = R"(
import sys
from fontTools.ttLib import TTFont
source, subset = TTFont(sys.argv[1]), TTFont(sys.argv[2])
order = source.getGlyphOrder()
subset.setGlyphOrder(order)
wanted = [order[0]] + [source.getBestCmap()[ord(c)] for c in sys.stdin.buffer.read().decode()]
for name in wanted:
    wanted += source['glyf'][name].getComponentNames(source['glyf'])
def outline(font, name):
    return list(font['glyf'][name].getCoordinates(font['glyf'])[0])
print([n for n in order if outline(subset, n) != (outline(source, n) if n in wanted else [])])
)";

std::vector<std::string> Latin1Lines() {
  std::vector<std::string> lines(1);
  for (char32_t character = U'!'; character <= U'ÿ'; ++character) {
    if (character > U'~' && character < U'À') continue;
    if (Utf16Length(lines.back()) == 40) lines.emplace_back();
    lines.back() += ToUtf8(character);
  }
  return lines;
}

TEST_F(PdfFontsTest, TextInEmbeddedFontsComesBackExactlyFromPopplerAndGhostscript) {
  document.AddTrueTypeFont("unused", Files::Read(kTextFont));
  std::string expected;
  for (const char* path : {kTextFont, kMonospacedFont}) {
    const Ref<PdfPage> page = document.AddPage();
    int y = 700;
    for (const std::string& line : Latin1Lines()) {
      page->AddText(line, 50, y -= 30, document.GetFontReference(path), 12);
      expected += line;
    }
  }
  WriteAndCheck();
  const std::string fromGhostscript =
      RunTool({"gs", "-q", "-dBATCH", "-dNOPAUSE", "-sDEVICE=txtwrite", "-o", "-", file}).output;
  for (std::string text : {Text(), fromGhostscript}) {
    std::erase_if(text, [](unsigned char byte) { return byte <= ' '; });
    EXPECT_EQ(text, expected);
  }
}

TEST_F(PdfFontsTest, ASubsetHoldsTheUsedOutlinesWithTheirComponentsAndNoOthers) {
  const std::string text = "Åñǻ½x";
  for (const char* path : {kTextFont, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
    const auto font = document.GetFontReference(path).As<PdfTrueTypeFont>();
    font->AddCharacters(text);
    Files::Write(folder / "subset.ttf", font->CreateFontSubset());
    const ToolResult wrong =
        RunTool({"/usr/bin/python3", "-c", kCompareOutlines, path, folder / "subset.ttf"}, text);
    EXPECT_EQ(wrong.output, "[]\n") << wrong.errors;
  }
}

TEST_F(PdfFontsTest, AFontThatShowsNothingHasAValidEmptyMapAndOnlyGlyphZero) {
  const auto font = document.GetFontReference(kTextFont).As<PdfTrueTypeFont>();
  document.AddPage();
  WriteAndCheck();
  const std::string map =
      RunTool({"qpdf", fmt::format("--show-object={}", font->ToUnicodeObjectId()),
               "--filtered-stream-data", file})
          .output;
  EXPECT_THAT(map,
              HasSubstr("begincodespacerange\r\n<0000><ffff>\r\nendcodespacerange\r\nendcmap"));
  EXPECT_THAT(font->GetFontDescendantText(), ::testing::Not(HasSubstr("/W")));

  Files::Write(folder / "subset.ttf", font->CreateFontSubset());
  const ToolResult wrong =
      RunTool({"/usr/bin/python3", "-c", kCompareOutlines, kTextFont, folder / "subset.ttf"});
  EXPECT_EQ(wrong.output, "[]\n") << wrong.errors;
}

TEST_F(PdfFontsTest, AFontThatIsCutOrUnsoundIsRefused) {
  const std::string font = Files::Read(kTextFont);
  for (const size_t length : {size_t{0}, size_t{100}, font.size() / 2, font.size() - 8}) {
    EXPECT_THROW(document.AddTrueTypeFont("cut", font.substr(0, length)), PdfBadFontFileException);
  }
  EXPECT_FALSE(document.IsFontLoaded("cut"));
  EXPECT_THROW(document.GetFontReference("helvetica"), PdfFontNotLoadedException);
  EXPECT_THROW(document.AddTrueTypeFontFile(folder / "none.ttf", "none"), PdfGenericIoException);

  std::string spoiled = font;
  const std::string_view loca = TableDirectory(spoiled).Open("loca").Bytes();
  spoiled.replace(loca.data() - spoiled.data(), loca.size(), loca.size(), '\xFF');
  document.AddTrueTypeFont("spoiled", spoiled);
  document.AddPage();
  EXPECT_THROW(document.CreatePdf(file), PdfBadFontFileException);
  EXPECT_FALSE(Files::IsFile(file));
}

TEST_F(PdfFontsTest, AFontNamedWithDelimitersKeepsItsNameAndTheFileWhole) {
  constexpr const char* kRename = R"(
import sys
from fontTools.ttLib import TTFont
font = TTFont(sys.argv[1])
for record in font['name'].names:
    if record.nameID == 6:
        record.string = 'Odd(Name)/#1[x]%'
font.save(sys.argv[2])
)";
  const ToolResult renamed =
      RunTool({"/usr/bin/python3", "-c", kRename, kTextFont, folder / "odd.ttf"});
  ASSERT_EQ(renamed.exitCode, 0) << renamed.errors;
  document.AddTrueTypeFont("odd", Files::Read(folder / "odd.ttf"));
  document.AddPage()->AddText("Odd", 50, 700, document.GetFontReference("odd"), 12);
  WriteAndCheck();
  EXPECT_THAT(RunTool({"pdffonts", file}).output, HasSubstr("BBCDEE+Odd(Name)/#1[x]%"));
  EXPECT_THAT(Text(), HasSubstr("Odd"));
}

TEST_F(PdfFontsTest, AllTwelveStandardFontsLoadAndMeasure) {
  for (int number = 1; number <= 12; ++number) {
    const auto style = static_cast<PredefinedFont>(number);
    const Ref<PdfAbstractFont> font = document.GetFontReference(style);
    EXPECT_EQ(font->FontDefinition().FontName, PdfFont::GetFontName(style));
    EXPECT_EQ(font->FontNumber(), number);
    EXPECT_GT(font->FontDefinition().Ascender, 600);
  }
  const Ref<PdfAbstractFont> helvetica = document.GetFontReference("Helvetica");
  EXPECT_EQ(helvetica->GetWordWidth("Hello中", 12), 27);
  EXPECT_EQ(helvetica->EncodeText("é’中1"), "\xE9\\2221");
  EXPECT_EQ(helvetica->CropWord("Hello", 26, 12), "He...");
  EXPECT_EQ(helvetica->CropWord("Hello", 5, 12), "");

  for (const char* line : {"ItalicAngle -15.5", "Ascender", "StartCharMetrics\nC 1 ; WX 2"}) {
    EXPECT_THROW(AfmFontReader("", line).GetFontDefinition(), PdfBadFontFileException) << line;
  }
}

TEST(GlyphConverterTest, HoldsTheWholeListAndItsCodes) {
  int rows = 0;
  int codesBeyondLatin1 = 0;
  for (int unicode = 0; unicode <= 0xFFFF; ++unicode) {
    rows += !GlyphConverter::GlyphFromUnicode(unicode).empty();
    codesBeyondLatin1 += unicode > 0xFF && !GlyphConverter::PdfCodeFromUnicode(unicode).empty();
  }
  EXPECT_EQ(rows, 1051);
  EXPECT_EQ(codesBeyondLatin1, 94);
  EXPECT_EQ(GlyphConverter::UnicodeFromGlyph("Delta"), 0x2206);
  EXPECT_EQ(GlyphConverter::PdfCodeFromUnicode(0xF6FA), "\\234");
  EXPECT_EQ(GlyphConverter::PdfCodeFromGlyph("space"), "\\40");
}

}  // namespace
}  // namespace Testing
