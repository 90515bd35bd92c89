/*
 * Checks how fonts are read, cut down to the used glyphs and embedded, with independent tools as
 * the measure. Python scripts using fontTools print metric fields or compare outlines, Poppler and
 * Ghostscript read the text back out of the finished PDF, and qpdf shows a single object of it.
 * The tests take fonts from the fixture's `document` by name, where a font's path can serve as its
 * name, and write changed fonts and subsets into `folder`. The remaining tests damage font files
 * to see them refused, or compare the standard fonts and the glyph list with fixed numbers.
 */
#include <fmt/ranges.h>

#include "base/strings.h"
#include "base/unicode.h"
#include "pdf/fonts/glyph_converter.h"
#include "pdf/fonts/pdf_true_type_font.h"
#include "pdf/fonts/ttf/metric_tables.h"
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

// Gives the printable characters of Latin-1 without the space and without those between "~" and
// "À". That makes 94 + 64 = 158, in lines of 40, 40, 40 and 38. The vector starts with one empty
// line so that `back()` is valid, and a new line is begun only when a character is waiting for it,
// so none stays empty.
std::vector<std::string> Latin1Lines() {
  std::vector<std::string> lines(1);
  for (char32_t character = U'!'; character <= U'ÿ'; ++character) {
    if (character > U'~' && character < U'À') continue;
    if (Utf16Length(lines.back()) == 40) lines.emplace_back();
    lines.back() += ToUtf8(character);
  }
  return lines;
}

/// Prints the fields of a font's head, hhea, OS/2 and post tables in the order of `MetricFields`.
constexpr const char* kPrintMetricFields = R"(
import sys
from fontTools.ttLib import TTFont
font = TTFont(sys.argv[1])
head, hhea, os2, post = font['head'], font['hhea'], font['OS/2'], font['post']
fields = [head.flags, head.unitsPerEm, head.xMin, head.yMin, head.xMax, head.yMax, head.macStyle]
fields += [getattr(hhea, name) for name in ('ascender', 'descender', 'lineGap', 'advanceWidthMax',
    'minLeftSideBearing', 'minRightSideBearing', 'xMaxExtent', 'caretSlopeRise', 'caretSlopeRun',
    'numberOfHMetrics')]
fields += [getattr(os2, name) for name in ('xAvgCharWidth', 'usWeightClass', 'usWidthClass',
    'fsType', 'ySubscriptXSize', 'ySubscriptYSize', 'ySubscriptXOffset', 'ySubscriptYOffset',
    'ySuperscriptXSize', 'ySuperscriptYSize', 'ySuperscriptXOffset', 'ySuperscriptYOffset',
    'yStrikeoutSize', 'yStrikeoutPosition', 'sFamilyClass')]
fields += list(font.getTableData('OS/2')[32:42]) + [repr(os2.achVendID)]
fields += [getattr(os2, name) for name in ('fsSelection', 'usFirstCharIndex', 'usLastCharIndex',
    'sTypoAscender', 'sTypoDescender', 'sTypoLineGap', 'usWinAscent', 'usWinDescent')]
fields += [getattr(os2, 'ulCodePageRange1', 0), getattr(os2, 'ulCodePageRange2', 0)]
fields += [getattr(os2, 'sCapHeight', int(head.unitsPerEm * 0.7))]
fields += ['%.6f' % post.italicAngle, post.underlinePosition, post.underlineThickness,
    int(post.isFixedPitch != 0)]
print(' '.join(str(field) for field in fields))
)";

// Must print the same fields in the same order and format as `kPrintMetricFields`, down to the
// quotes around the vendor's mark and the line end, because the two outputs are compared as whole
// strings. The head table is read first: its units per em are needed to derive a cap height when
// the OS/2 table has none.
std::string MetricFields(const std::string& fontFile) {
  const TableDirectory tables(fontFile);
  const FontHeaderTable head = ReadFontHeaderTable(tables.Open("head"));
  const HorizontalHeaderTable hhea = ReadHorizontalHeaderTable(tables.Open("hhea"));
  const OSTable os = ReadOsTable(tables.Open("os/2"), head.UnitsPerEm);
  const PostScriptTable post = ReadPostScriptTable(tables.Open("post"));
  return fmt::format(
      "{} {} {} {} {} {} {} "
      "{} {} {} {} {} {} {} {} {} {} "
      "{} {} {} {} {} {} {} {} {} {} {} {} {} {} {} {} '{}' {} {} {} {} {} {} {} {} {} {} {} "
      "{:.6f} {} {} {:d}\n",
      head.Flags, head.UnitsPerEm, head.XMin, head.YMin, head.XMax, head.YMax, head.MacStyle,
      hhea.Ascender, hhea.Descender, hhea.LineGap, hhea.AdvanceWidthMax, hhea.MinLeftSideBearing,
      hhea.MinRightSideBearing, hhea.XMaxExtent, hhea.CaretSlopeRise, hhea.CaretSlopeRun,
      hhea.NumberOfHMetrics, os.XAvgCharWidth, os.UsWeightClass, os.UsWidthClass, os.FsType,
      os.YSubscriptXSize, os.YSubscriptYSize, os.YSubscriptXOffset, os.YSubscriptYOffset,
      os.YSuperscriptXSize, os.YSuperscriptYSize, os.YSuperscriptXOffset, os.YSuperscriptYOffset,
      os.YStrikeoutSize, os.YStrikeoutPosition, os.SFamilyClass, fmt::join(os.Panose, " "),
      os.AchVendId, os.FsSelection, os.UsFirstCharIndex, os.UsLastCharIndex, os.STypoAscender,
      os.STypoDescender, os.STypoLineGap, os.UsWinAscent, os.UsWinDescent, os.UlCodePageRange1,
      os.UlCodePageRange2, os.SCapHeight, post.ItalicAngle, post.UnderlinePosition,
      post.UnderlineThickness, post.IsFixedPitch);
}

TEST_F(PdfFontsTest, EveryMetricFieldIsReadAsAFontToolReadsIt) {
  // An old table lacks the code pages and the cap height, and an angle may have a fraction.
  constexpr const char* kMakeOld = R"(
import sys
from fontTools.ttLib import TTFont
font = TTFont(sys.argv[1])
font['OS/2'].version = 0
font['post'].italicAngle = -12.5
font.save(sys.argv[2])
)";
  // The changed copy is made when the test runs: its OS/2 table is set to version 0 and its italic
  // angle to -12.5.
  const ToolResult made =
      RunTool({"/usr/bin/python3", "-c", kMakeOld, kTextFont, folder / "old.ttf"});
  ASSERT_EQ(made.exitCode, 0) << made.errors;
  for (const std::filesystem::path& path :
       {folder / "old.ttf", std::filesystem::path(kMonospacedFont),
        std::filesystem::path("/usr/share/fonts/truetype/andika/Andika-Italic.ttf")}) {
    const ToolResult expected = RunTool({"/usr/bin/python3", "-c", kPrintMetricFields, path});
    ASSERT_EQ(expected.exitCode, 0) << expected.errors;
    EXPECT_EQ(MetricFields(Files::Read(path)), expected.output) << path;
  }
  document.AddTrueTypeFont("old", Files::Read(folder / "old.ttf"));
  const PdfFontDefinition& old = document.GetFontReference("old")->FontDefinition();
  // The definition holds whole numbers and cuts towards zero, so -12.5 becomes -12.
  EXPECT_EQ(old.ItalicAngle, -12);
  // Cut twice: 2048 * 0.7 gives 1433, and 1433 * 1000 / 2048 = 699.7 gives 699 rather than 700.
  EXPECT_EQ(old.CapHeight, 699) << "seven tenths of 2048 units, scaled";
}

TEST_F(PdfFontsTest, TextInEmbeddedFontsComesBackExactlyFromPopplerAndGhostscript) {
  // A font that is registered and never drawn with must not disturb the file either.
  document.AddTrueTypeFont("unused", Files::Read(kTextFont));
  std::string expected;
  for (const char* path : {kTextFont, kMonospacedFont}) {
    const Ref<PdfPage> page = document.AddPage();
    int y = 700;
    for (const std::string& line : Latin1Lines()) {
      // `y` is lowered before it is used, so the four lines stand at 670, 640, 610 and 580.
      page->AddText(line, 50, y -= 30, document.GetFontReference(path), 12);
      expected += line;
    }
  }
  WriteAndCheck();
  const std::string fromGhostscript =
      RunTool({"gs", "-q", "-dBATCH", "-dNOPAUSE", "-sDEVICE=txtwrite", "-o", "-", file}).output;
  for (std::string text : {Text(), fromGhostscript}) {
    // Blanks, line ends and form feeds are the readers' own layout; the expected text has none, as
    // it starts at "!". The byte must be unsigned: as a negative `char`, each byte of an accented
    // letter would count as below the blank and be erased.
    std::erase_if(text, [](unsigned char byte) { return byte <= ' '; });
    EXPECT_EQ(text, expected);
  }
}

TEST_F(PdfFontsTest, ASubsetHoldsTheUsedOutlinesWithTheirComponentsAndNoOthers) {
  const std::string text = "Åñǻ½x";
  for (const char* path : {kTextFont, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
    const auto font = document.GetFontReference(path).As<PdfTrueTypeFont>();
    // The subset holds what `AddCharacters` has collected, so that call has to come first. The
    // script receives the same text on its standard input, adds glyph zero and the parts of
    // composed letters, and prints the names of glyphs that differ. It names the subset's glyphs
    // by the order of the source font, so glyph numbers have to stay as they were, with unused
    // outlines left empty.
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
  // `qpdf` prints the unpacked stream of the one object asked for. With no character shown, the
  // map goes from its code range straight to its end, with no mapping block between them.
  const std::string map =
      RunTool({"qpdf", fmt::format("--show-object={}", font->ToUnicodeObjectId()),
               "--filtered-stream-data", file})
          .output;
  EXPECT_THAT(map,
              HasSubstr("begincodespacerange\r\n<0000><ffff>\r\nendcodespacerange\r\nendcmap"));
  EXPECT_THAT(font->GetFontDescendantText(), ::testing::Not(HasSubstr("/W")));

  Files::Write(folder / "subset.ttf", font->CreateFontSubset());
  // No text is handed to the script this time, so glyph zero and its components are the only
  // outlines it accepts.
  const ToolResult wrong =
      RunTool({"/usr/bin/python3", "-c", kCompareOutlines, kTextFont, folder / "subset.ttf"});
  EXPECT_EQ(wrong.output, "[]\n") << wrong.errors;
}

TEST_F(PdfFontsTest, AFontThatIsCutOrUnsoundIsRefused) {
  const std::string font = Files::Read(kTextFont);
  // Covers an empty file, a cut near the start, one in the middle and the loss of the last eight
  // bytes.
  for (const size_t length : {size_t{0}, size_t{100}, font.size() / 2, font.size() - 8}) {
    EXPECT_THROW(document.AddTrueTypeFont("cut", font.substr(0, length)), PdfBadFontFileException);
  }
  // A refused font must not leave its name behind in the document.
  EXPECT_FALSE(document.IsFontLoaded("cut"));
  // Names are matched by exact case: "Helvetica" is found in a later test, "helvetica" is not.
  EXPECT_THROW(document.GetFontReference("helvetica"), PdfFontNotLoadedException);
  EXPECT_THROW(document.AddTrueTypeFontFile(folder / "none.ttf", "none"), PdfGenericIoException);

  // By the OpenType layout these two bytes are the units per em in head and the number of
  // horizontal metrics in hhea. Either one at zero makes the font unusable.
  for (const auto& [tag, position] : {std::pair{"head", 18}, {"hhea", 34}}) {
    std::string none = font;
    const std::string_view table = TableDirectory(none).Open(tag).Bytes();
    // `table` is a view into `none`, so the difference of the two pointers is the table's offset
    // in the file. Two bytes replace two, which leaves all other offsets valid.
    none.replace(table.data() - none.data() + position, 2, 2, '\0');
    EXPECT_THROW(document.AddTrueTypeFont("none", none), PdfBadFontFileException) << tag;
  }

  std::string spoiled = font;
  const std::string_view loca = TableDirectory(spoiled).Open("loca").Bytes();
  spoiled.replace(loca.data() - spoiled.data(), loca.size(), loca.size(), '\xFF');
  // Loading accepts this font, although each byte of its glyph locations is 0xFF. The damage comes
  // out when the PDF is made, even though no text uses the font, and no file may be left then.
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
  // Record 6 of the name table is the PostScript name, which goes into the PDF. The new one is
  // full of characters that delimit or escape PDF syntax; written raw, they would end the name
  // early. `pdffonts` must show it unchanged after the subset prefix.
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
  // The number serves both as the value of the enumeration and as the font's own number, so
  // reordering the enumeration breaks this test.
  for (int number = 1; number <= 12; ++number) {
    const auto style = static_cast<PredefinedFont>(number);
    const Ref<PdfAbstractFont> font = document.GetFontReference(style);
    EXPECT_EQ(font->FontDefinition().FontName, PdfFont::GetFontName(style));
    EXPECT_EQ(font->FontNumber(), number);
    EXPECT_GT(font->FontDefinition().Ascender, 600);
  }
  const Ref<PdfAbstractFont> helvetica = document.GetFontReference("Helvetica");
  // The letters are 722, 556, 222, 222 and 556 thousandths wide, 2278 in all; at size 12 that is
  // 27.3, cut to 27. A character that the font lacks adds nothing.
  EXPECT_EQ(helvetica->GetWordWidth("Hello中", 12), 27);
  // The quotation mark becomes an octal escape of three digits, so the "1" after it is not taken
  // for part of the code. The Chinese character is dropped.
  EXPECT_EQ(helvetica->EncodeText("é’中1"), "\xE9\\2221");
  // "He..." is 25.3 wide and fits into 26, while "Hel..." would need 28. In a width of 5 not even
  // the dots fit, which gives an empty string.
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
    // Adds one for each code that has a glyph name, as a `bool` counts as 0 or 1. The totals below
    // are exact, so adding or losing an entry in the list changes them.
    rows += !GlyphConverter::GlyphFromUnicode(unicode).empty();
    codesBeyondLatin1 += unicode > 0xFF && !GlyphConverter::PdfCodeFromUnicode(unicode).empty();
  }
  EXPECT_EQ(rows, 1051);
  EXPECT_EQ(codesBeyondLatin1, 94);
  // The name leads to the increment sign at 0x2206 and not to the Greek capital at 0x0394.
  EXPECT_EQ(GlyphConverter::UnicodeFromGlyph("Delta"), 0x2206);
  EXPECT_EQ(GlyphConverter::PdfCodeFromUnicode(0xF6FA), "\\234");
  EXPECT_EQ(GlyphConverter::PdfCodeFromGlyph("space"), "\\40");
}

}  // namespace
}  // namespace Testing
