/*
 * Builds PDF documents through the public page, table and bookmark calls and judges the result
 * from outside, with command-line PDF tools, and from inside, by the exact operators and
 * exceptions. The tests share the fixture's `document`, `file` and `folder`: content is added
 * first, `WriteAndCheck` then puts the document into `file`, and only after that do the tests read
 * the bytes or the extracted text. Other tests stop short of a file and look at single elements,
 * formatted paragraphs or a table's basic parts. One test makes the file operations fail in turn
 * to see what remains on the disk.
 */
#include <clocale>
#include <sstream>

#include "base/strings.h"
#include "engine/image/image_codec.h"
#include "engine/image/texture.h"
#include "pdf/elements/paragraph_element.h"
#include "pdf/pdf_fixture.h"
#include "pdf/tables/pdf_table.h"
#include "support/file_faults.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class PdfDocumentTest : public PdfTest {
 protected:
  // May be called repeatedly. It registers the same JPEG under the same name each time, and the
  // document is expected to keep one copy, which the test with an image on two pages relies on.
  Ref<PdfImageReference> AddPicture() {
    Engine::Texture picture(40, 20);
    picture.Fill({40, 120, 200, 255});
    picture.FillRect(0, 0, 10, 10, {250, 200, 0, 255});
    document.AddImageReference(Engine::EncodeJpeg(picture), 40, 20, "picture");
    return document.GetImageReference("picture");
  }

  void DrawOneOfEverything(PdfPage& page) {
    const PdfColor glass(255, 0, 0, 128);
    page.AddText("Café (€5) \\ ’", 50, 740, helvetica, 18);
    page.AddText("Turned", 400, 740, document.GetFontReference(kTextFont), 18, glass, 30);
    page.AddParagraph("One two three four five six\n\nseven", 50, 720, helvetica, 12, 14, 100,
                      PdfColor::Blue(), PredefinedAlignment::Center);
    page.DrawLine(50, 600, 550, 600, PredefinedLineStyle::Outlined, PdfColor("ff8000"), 3);
    page.DrawRectangle(50, 500, 150, 580, glass, glass, 4);
    page.DrawRoundedRect(130, 480, 120, 70, 15, 2, PdfColor::Black(), PdfColor::LightGreen());
    page.DrawCircle(320, 530, 40, PdfColor::NoColor(), PdfColor::Purple());
    page.DrawPath(400, 500, {{450, 580}, {500, 580, 550, 550, 500, 500}}, 2, PdfColor::Red(),
                  PredefinedLineStyle::Normal, PdfColor::Yellow());
    page.AddImage(AddPicture(), 50, 350, 60, 120, 0);
    page.AddImage(AddPicture(), 300, 400, 90);
    page.AddAnnotation("A note (short)", 500, 400, false);
  }

  // Makes a table with a header and the given number of rows, numbered from 1. Each row joins the
  // table before its cells are filled, so `Rows().back()` is the row just made. The long text in
  // the second column is meant for a cell that cannot show it whole.
  Ref<PdfTable> TableOf(int rows) {
    const auto table = Make<PdfTable>(document);
    table->Look().AlternateRowStyle->BgColor = PdfColor::LightYellow();
    table->TableHeader()->AddColumn(100);
    table->TableHeader()->AddColumn(150, PredefinedAlignment::Right);
    table->TableHeader()->Item(0)->AddText("Heading");
    for (int number = 1; number <= rows; ++number) {
      table->AddRow(table->CreateRow());
      table->Rows().back()->Item(0)->AddText(fmt::format("Row {}.", number));
      table->Rows().back()->Item(1)->AddText("A text that is far too long for its narrow cell");
    }
    return table;
  }

  const Ref<PdfAbstractFont> helvetica = document.GetFontReference(PredefinedFont::Helvetica);
};

TEST_F(PdfDocumentTest, EveryKindOfContentOpensInAllReadersAlsoWhenWrittenTwice) {
  // A German locale writes a decimal comma, which would break the numbers in a PDF. The locale is
  // compiled into the test's folder, so the machine need not have it installed, and `LOCPATH` must
  // be set before `setlocale` looks for it.
  ASSERT_EQ(RunTool({"localedef", "-i", "de_DE", "-f", "UTF-8", folder / "de_DE.UTF-8"}).exitCode,
            0);
  setenv("LOCPATH", folder.Path().c_str(), 1);
  ASSERT_TRUE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"));

  DrawOneOfEverything(*document.AddPage());
  // `AddTable` places what fits into a height of 600 and returns the rest as a new table, or null
  // when nothing is left. Each remainder is given its position again and goes to a page of its
  // own.
  for (Ref<PdfTable> table = TableOf(60); table;) {
    table->CoordX = 50;
    table->CoordY = 750;
    table = document.AddPage()->AddTable(*table, 600);
  }
  document.PersistentPage().AddText("Draft", 450, 100, helvetica, 40, PdfColor(0, 0, 0, 60));
  document.SetPageMarker(PdfPageMarker{50, 30, PredefinedMarkerStyle::Roman, helvetica, 10});
  // Pages are counted from 0 here and from 1 by the reader, so `Item(2)` comes back as page=3. The
  // zoom is given in percent and written as a factor: 150 becomes 1.5.
  const auto chapter =
      Make<PdfBookmarkNode>("Shapes", document.Item(0), true,
                            PdfDestinationFactory::CreatePdfDestinationXyz(0, 792, 150));
  chapter->AddChildNode(Make<PdfBookmarkNode>("Table", document.Item(2), false,
                                              PdfDestinationFactory::CreatePdfDestinationFit()));
  document.AddBookmark(chapter);
  document.AddBookmark(Make<PdfBookmarkNode>("Nowhere", nullptr, false));

  WriteAndCheck();
  // Writing must not change the document: a second pass has to give the same bytes, or numbering
  // or content left over from the first would show here.
  const std::string first = Files::Read(file);
  WriteAndCheck();
  EXPECT_TRUE(Files::Read(file) == first);
  EXPECT_THAT(first, HasSubstr("/Title (Results \\(May\\))\r\n/Author (Zo?)\r\n"));
  EXPECT_THAT(first, HasSubstr("/XYZ 0 792 1.5]"));
  EXPECT_THAT(first, HasSubstr("/Rect [500 400 500 400]"));
  EXPECT_THAT(RunTool({"mutool", "show", file, "outline"}).output,
              ::testing::ContainsRegex("Shapes.*page=1.*Table.*page=3.*Nowhere"));

  // A form feed closes each page's text, and `SkipEmpty` drops the empty piece after the last one.
  // Four pages are the shapes and three pieces of the table. The third page ends with row 58, so
  // rows 59 and 60 are on the fourth.
  const std::vector<std::string> pages = Split(Text(), '\f', SplitOptions::SkipEmpty);
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_THAT(pages[0], HasSubstr("Café (€5) \\ ’"));
  EXPECT_THAT(pages[2], ::testing::ContainsRegex("Heading.*Row 30.*Row 58.*Draft.*Page III Of IV"));
  EXPECT_THAT(pages[2], Not(HasSubstr("Row 59")));
}

TEST_F(PdfDocumentTest, AnImageOnTwoPagesIsStoredOnceAndUnchanged) {
  document.AddPage()->AddImage(AddPicture(), 10, 10);
  document.AddPage(300, 200)->AddImage(AddPicture(), 10, 10);
  WriteAndCheck();
  // `pdfimages -j` numbers its output from 000 and counts each use of an image, so 001 is the one
  // on the second page. Equal bytes show that the JPEG was embedded without being encoded again.
  RunTool({"pdfimages", "-j", file, folder / "image"});
  const std::string& jpeg = AddPicture()->Content();
  EXPECT_TRUE(Files::Read(folder / "image-001.jpg") == jpeg);
  // The first and the last place where the JPEG occurs coincide, so the file holds it once.
  EXPECT_EQ(Files::Read(file).find(jpeg), Files::Read(file).rfind(jpeg));
  EXPECT_THROW(document.GetImageReference("other"), PdfImageNotLoadedException);
}

TEST_F(PdfDocumentTest, OneTranslucentElementCanBePlacedAgainOnItsPageAndOnAnother) {
  const PdfColor glass(255, 0, 0, 128);
  // One element object is placed three times, twice on the first page and once on the second,
  // without the caller cloning it.
  const auto box = Make<RectangleElement>(10, 10, 90, 90, glass, glass, 1);
  document.AddPage()->AddElement(box);
  document.Item(0)->AddElement(box);
  document.AddPage()->AddElement(box);
  WriteAndCheck();
}

/// The messages of a failure and of the failures inside it, outermost first.
std::string MessagesOf(const std::exception_ptr& failure) {
  // Rethrowing is the way to learn the type behind an `exception_ptr`. A chained failure adds its
  // own message and recurses into the inner one; a `FileError` ends the chain as "disk", whatever
  // its own message says. Any other type escapes and fails the test.
  try {
    std::rethrow_exception(failure);
  } catch (const ChainedException& chained) {
    if (!chained.InnerException()) return chained.what();
    return chained.what() + std::string(" > ") + MessagesOf(chained.InnerException());
  } catch (const FileError&) {
    return "disk";
  }
}

TEST_F(PdfDocumentTest, TheFileGoesToDiskAsItIsMadeAndAFailedStepLeavesTheOldOne) {
  Files::Write(file, "old");
  // A document without pages is refused. That this attempt also left the old file alone is seen in
  // the first round below, which still expects "old".
  EXPECT_THROW(document.CreatePdf(file), std::logic_error);
  // Noise is large as a JPEG, so the file takes several blocks on its way to the disk.
  Engine::Texture noise(300, 300);
  for (int y = 0; y < noise.Height(); ++y) {
    for (int x = 0; x < noise.Width(); ++x) {
      // The product binds before the xor, and the cast keeps the low eight bits. For x = 5, y = 2
      // and factor 3: 15 ^ 2 = 13, 13 * 37 = 481, stored as 225.
      const auto shade = [&](int factor) { return static_cast<uint8_t>((x * factor ^ y) * 37); };
      noise.SetPixel(x, y, {shade(3), shade(5), shade(7), 255});
    }
  }
  document.AddImageReference(Engine::EncodeJpeg(noise, 95), 300, 300, "noise");
  document.AddPage()->AddImage(document.GetImageReference("noise"), 10, 10);

  std::vector<std::string> failures;
  // Each round lets one later file operation fail, once. The first round in which no fault strikes
  // has written the file completely and ends the loop, before the checks that expect the old
  // content.
  for (int failing = 0;; ++failing) {
    {
      // The inner braces end the life of `faults` before the checks below touch the disk
      // themselves.
      const FileFaults faults(failing, FileFaults::Extent::Once);
      try {
        document.CreatePdf(file);
      } catch (const PdfException&) {
        failures.push_back(MessagesOf(std::current_exception()));
      }
      if (!faults.Struck()) break;
    }
    ASSERT_EQ(Files::Read(file), "old") << failing;
    ASSERT_FALSE(Files::IsFile(file.native() + ".tmp")) << failing;
  }
  const std::string opening = "Errore nella scrittura del file > disk";
  const std::string block = "Errore nella scrittura del Buffer > disk";
  const std::string flush =
      "Errore nella scrittura del PDF > Errore nella scrittura del PDF > disk";
  const std::string syncOrRename = opening;
  // How many blocks are written depends on the size of the JPEG, so their number is taken from the
  // result. The order stays fixed: with four blocks there must be exactly eight failures, one
  // opening, four blocks, one flush and two with the opening's message.
  const auto blocks = std::ranges::count(failures, block);
  EXPECT_GE(blocks, 2);
  std::vector<std::string> expected{opening};
  expected.insert(expected.end(), blocks, block);
  expected.insert(expected.end(), {flush, syncOrRename, syncOrRename});
  EXPECT_EQ(failures, expected);

  // The same document must still be writable after all those failures, and writing to a stream
  // must give the same bytes as writing to a file.
  WriteAndCheck();
  std::ostringstream stream;
  document.CreatePdf(stream);
  EXPECT_TRUE(Files::Read(file) == stream.str());
}

TEST_F(PdfDocumentTest, ElementsWriteTheirExactOperators) {
  const PdfColor none = PdfColor::NoColor();
  constexpr auto kSolid = PredefinedLineStyle::Normal;
  // Line ends are shown as ";". The rectangle's corners 100,200 and 300,250 become an origin with
  // width 200 and height 50, and its length of 45 bytes stops before the line break ahead of
  // `endstream`. Colours are divided by 255 and rounded to two places: 10 gives .04 and 254 gives
  // 1. The picture's matrix holds the cosine and sine of 30 degrees and turns it clockwise.
  const std::pair<Ref<PdfElement>, const char*> cases[] = {
      {Make<RectangleElement>(100, 200, 300, 250, PdfColor::Black(), none, 1),
       "/Length 45;>>;stream;q;0 0 0 RG;1 w;;100 200 200 50 re;S;Q;;endstream;"},
      {Make<LineElement>(1, 2, 3, 4, 2, PredefinedLineStyle::OutlinedSmall,
                         PdfColor(10, 128, 254, 255)),
       ".04 .5 1 RG;q;2 w;[2 2] 0 d;;1 2 m;3 4 l;S;Q;"},
      {Make<RoundedRectElement>(50, 60, 200, 100, 10, 10, none, PdfColor::Red(), 1, kSolid),
       "240 60 l;244 60 250 66 250 70 c;250 150 l;250 154 244 160 240 160 c;60 160 l;"
       "56 160 50 154 50 150 c;50 70 l;50 66 56 60 60 60 c;f;"},
      {Make<CircleElement>(100, 100, 50, 30, none, none, 1, kSolid),
       "100 130 m;128 130 150 117 150 100 c;150 83 128 70 100 70 c;72 70 50 83 50 100 c;"},
      {Make<ImageElement>(AddPicture(), 5, 6, 30),
       "1 0 0 1 5 6 cm;0.866 -0.5 0.5 0.866 0 0 cm;40 0 0 20"},
      {Make<TextElement>("Hi", 12, helvetica, 100, 700, PdfColor::Black()),
       "/Length 109;>>;stream;710D0A42540D0A2F4631"}};
  for (const auto& [element, expected] : cases) {
    EXPECT_THAT(Replace(element->Clone()->GetText(), "\r\n", ";"), HasSubstr(expected));
  }
  // The line steps to its own offset and afterwards undoes the horizontal part only, so the next
  // line starts from the same left edge.
  EXPECT_EQ(ParagraphLine("a", 20, -5, helvetica).GetText(), "-5 -20 Td\r\n(a) Tj\r\n5 0 Td\r\n");
}

TEST_F(PdfDocumentTest, AParagraphLeavesExactlyWhatDidNotFit) {
  const auto courier = document.GetFontReference("Courier");
  std::string text = "one 中中 two\r\n\r\nincomprehensible three four five";
  std::vector<std::string> lines;
  // The text is passed by reference and keeps what was not placed. At size 10 a Courier letter is
  // 6 wide, so 60 holds ten: the long word is cut to seven letters and three dots. Characters that
  // the font lacks vanish, and the blank line counts as one of the four.
  for (const ParagraphLine& line : TextAdapter::FormatParagraph(text, 10, courier, 60, 4, 12)) {
    lines.push_back(line.StrLine());
  }
  EXPECT_THAT(lines, ElementsAre("one two", "", "incompr...", "three"));
  EXPECT_EQ(text, "four five");
  EXPECT_EQ(document.AddPage()->AddParagraph("a b c", 0, 0, courier, 10, 0, 12, 50), "");
}

TEST_F(PdfDocumentTest, ATableAlignsItsCellsAndRefusesARowThatCanNeverFit) {
  const Ref<PdfTable> table = TableOf(1);
  table->TableHeader()->Visible = false;
  table->TableHeader()->AddColumn(30);
  table->Item(0)->Item(2)->AddImage(AddPicture());
  table->Item(0)->SetRowHeight(40);
  const ElementList parts = table->GetBasicElements();
  EXPECT_EQ(parts.at(1)->CoordY, -25) << "the text's baseline, in the middle of the row";
  // The second column ends at 100 + 150 = 250, and its right-aligned text stops 5 before that. The
  // picture below is 40 by 20; a height of 10 means a width of 20, which is the column of 30 less
  // 5 on each side.
  EXPECT_EQ(parts.at(3)->CoordX + parts.at(3)->Width, 245);
  EXPECT_EQ(parts.back()->Height, 10);

  EXPECT_EQ(table->Item(0)->Item(2)->ContainerRow->ContainerTable(), table);

  // A row of 40 fits exactly into 40 and leaves no remainder. With 39 it could not fit on any
  // page, so cropping throws; returning the same table again would keep a page-by-page loop
  // running forever.
  EXPECT_FALSE(table->CropTable(40));
  EXPECT_THROW(table->CropTable(39), PdfBadRowHeightException);
  EXPECT_THROW(table->Item(1), PdfBadRowIndexException);
}

}  // namespace
}  // namespace Testing
