/*
 * Prints result records to PDF and reads the files back to check their text, layout and pictures.
 * PrintResults works on by itself after it is made, so the tests wait until the Viewer has been
 * asked to open a file, or until a command arrives. Text and word positions come from pdftotext,
 * and the score's circle is measured in a picture made by pdftoppm. The last two tests add a fake
 * cloud, for a product's icon and for a record that has to be loaded first.
 */
#include "reports/results/report/print_results.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "base/files.h"
#include "engine/image/image_codec.h"
#include "engine/image/texture.h"
#include "pdf/pdf_document.h"
#include "plexa/records/plexa_result.h"
#include "plexa/storage/s3.h"
#include "printed_pdf.h"
#include "sample_records.h"
#include "support/linked_app.h"

namespace Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

class PrintedReport : public testing::Test {
 protected:
  std::vector<std::string> Print() {
    Make<PrintResults>(record);
    const std::string file = viewer.WaitForOpening(app);
    return PagesOf(file);
  }

  Viewer viewer;
  TestApp app;
  // Built by signing in to app, so it must stay declared after it.
  Ref<Results> record = ScoredRecord(app.SignIn("Ann"));
};

TEST_F(PrintedReport, HoldsTheStudentTheScoreAndEveryAnswer) {
  const std::vector<std::string> pages = Print();
  // Asserted, not just expected, because the lines below read the first page by index.
  ASSERT_EQ(pages.size(), 1u);
  for (const char* text :
       {"Ann", "Veskora", "Kites - Part 1", "66%", "completed", "Date: 3/9/2024", "Time: 2:05 PM",
        "Total Time: 1m 1s", "The red kite", "The box kite", "Zoë’s kite", "tried twice"}) {
    EXPECT_THAT(pages[0], HasSubstr(text));
  }
  EXPECT_THAT(pages[0], Not(HasSubstr("--")));
}

TEST_F(PrintedReport, CarriesALongItemATableAndGraphsOverPagesWithoutLosingALine) {
  AddTable(*record);
  // The forced break puts this graph at the top of the second page, where its text is looked for.
  AddGraph(*record, ResultGraphType::Bar)->SetStartsOnNewPage(true);
  AddGraph(*record, ResultGraphType::Line);
  record->AddItem(NumberedLines(60));
  // 61,500 milliseconds are printed as 1m 1s, with the half second dropped.
  record->SetTimeTaken(61'500);  // Adding moved the record's end to the present.

  const std::vector<std::string> pages = Print();
  EXPECT_THAT(pages.at(0), testing::AllOf(HasSubstr("Question"), HasSubstr("Total Time: 1m 1s")));
  EXPECT_THAT(pages.at(1), HasSubstr("Words read"));
  for (const std::string& line : SplitLines(NumberedLines(60))) {
    // The line has to be whole on one page, so a line cut in two by a page break fails as well as
    // a lost one.
    EXPECT_THAT(pages, testing::Contains(HasSubstr(line)));
  }
  // A forced break that falls where a page has just ended could leave an empty page behind.
  for (const std::string& page : pages) EXPECT_FALSE(IsBlank(page));
}

TEST_F(PrintedReport, SurvivesOddGraphsAndTables) {
  AddOddities(*record);
  app.ExpectLog("VisualFactor table error!!");
  // Getting a last page at all means that the report was finished in spite of the logged error.
  EXPECT_THAT(Print().back(), HasSubstr("kept"));
}

TEST_F(PrintedReport, BreaksAWordWiderThanThePageAndKeepsEveryLetterOnIt) {
  std::string word = "Start";
  // Makes one word of 206 characters without a space: 5 for Start, 9 parts of 6 and 21 parts of 7.
  for (int part = 1; part <= 30; ++part) word += fmt::format("-part{}", part);
  record->AddItem("Words that fit stay whole " + word + " and so do these");
  Make<PrintResults>(record);
  const std::string file = viewer.WaitForOpening(app);

  std::string text = PagesOf(file).at(0);
  // The breaks put into the long word appear as white space in the text, so all of it is removed
  // before comparing. The parameter is unsigned because std::isspace is undefined for negative
  // values, which the bytes of non-ASCII text can be.
  std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
  EXPECT_THAT(text, HasSubstr("Wordsthatfitstaywhole" + word + "andsodothese"));
  constexpr double ContentTop = 144.5;
  constexpr double ContentRight = 53.75 + 466.5;
  const std::string boxes = RunTool({"pdftotext", "-bbox", file, "-"}).output;
  const std::regex wordBox(R"re(yMin="([0-9.]+)" xMax="([0-9.]+)")re");
  for (auto box = std::sregex_iterator(boxes.begin(), boxes.end(), wordBox);
       box != std::sregex_iterator(); ++box) {
    // Words whose top is at 144.5 or above belong to the header and are skipped. The others must
    // end at or before 53.75 + 466.5 = 520.25.
    if (std::stod((*box)[1]) > ContentTop) EXPECT_LE(std::stod((*box)[2]), ContentRight);
  }
}

/// Points from the top of the first page: the middle of the score, and a strip of the header below
/// and about it.
constexpr double ScoreX = 496.8;
// Reaches from 476.8 to 516.8 across and from 40 to 110 down, with the score's middle halfway
// across.
constexpr Rect ScoreStrip{ScoreX - 20, 40, 40, 70};

/// The top of the word's box on the first page, as pdftotext finds it.
double TopOfWord(const std::string& pdf, const std::string& word) {
  const std::string boxes = RunTool({"pdftotext", "-bbox", "-l", "1", pdf, "-"}).output;
  std::smatch found;
  // The word goes into the pattern as it is, so it must hold no characters special to a regular
  // expression. The first match counts, and -1 means that there was none.
  const std::regex box("yMin=\"([0-9.]+)\"[^>]*>" + word + "<");
  return std::regex_search(boxes, found, box) ? std::stod(found[1]) : -1;
}

/// The lowest point that the score's circle reaches, from a picture without smoothing, in which its
/// stroke keeps its own grey. Columns to either side of the middle see it between letters.
double BottomOfCircle(const std::string& pdf, const std::filesystem::path& picture) {
  // Points are 1/72 inch, so 4 pixels for each make 288 dots per inch, and the strip becomes 160
  // by 280 pixels.
  constexpr int PixelsPerPoint = 4;
  const auto pixels = [](double points) { return ToInt(points * PixelsPerPoint); };
  std::vector<std::string> command =
      Split(fmt::format(
                "pdftoppm -aa no -aaVector no -png -singlefile -l 1 -r {} -x {} -y {} -W {} -H {}",
                pixels(72), pixels(ScoreStrip.X), pixels(ScoreStrip.Y), pixels(ScoreStrip.Width),
                pixels(ScoreStrip.Height)),
            ' ');
  // The paths are added after the split at spaces, because a folder's name may contain a space
  // itself.
  command.insert(command.end(), {pdf, picture.string()});
  RunTool(command);
  // With -singlefile, pdftoppm adds just the extension to the name it is given. If the picture
  // cannot be decoded, the loop below does not run and the result is -1.
  const auto strip = Engine::DecodeImage(Files::Read(picture.string() + ".png"));
  int lowest = -1;
  for (int y = 0; strip && y < strip->Height(); ++y) {
    for (int x = 0; x < strip->Width(); ++x) {
      const Engine::Pixel pixel = strip->GetPixel(x, y);
      const bool grey = pixel.r == pixel.g && pixel.g == pixel.b;
      if (grey && std::abs(pixel.r - ReportPages::LightGray.R) <= 2) lowest = y;
    }
  }
  // Adding 1 gives the lower edge of the pixel row: row 159 ends at 40 + 160 / 4 = 80 points.
  return lowest < 0 ? -1 : ScoreStrip.Y + (lowest + 1.0) / PixelsPerPoint;
}

TEST_F(PrintedReport, SetsTheCompletionUnderTheScoreAndClearOfItsCircle) {
  // The score's middle, 68.4, and its height, less half the completion's.
  constexpr double FormulaTop = 68.4 + 19 - 10 / 2.0;
  const struct {
    std::optional<std::string> score;
    // Says which rule places the completion. When true it follows the circle by at most 4 points,
    // and when false it stands at FormulaTop. In both cases it must not overlap the circle.
    bool underTheCircle;
  } cases[] = {{"A", false}, {"7%", true}, {std::nullopt, true}};
  for (const auto& [score, underTheCircle] : cases) {
    SCOPED_TRACE(score.value_or("66%"));
    const Ref<Results> scored = ScoredRecord(record->User());
    // Without a score of its own, the case keeps the record's 66%.
    if (score) scored->SetScoreAlt(*score);
    // Counted before printing, so that the wait is for this report and does not return at once
    // with an earlier one.
    const size_t opened = viewer.Opened().size();
    Make<PrintResults>(scored);
    const std::string file = viewer.WaitForOpening(app, opened + 1);

    const double completionTop = TopOfWord(file, "completed");
    const double circleBottom = BottomOfCircle(file, app.DataFolder() / "strip");
    // Also stops at the -1 of a circle that was not found, which would let the next check pass for
    // nothing.
    ASSERT_GT(circleBottom, ScoreStrip.Y);
    EXPECT_GE(completionTop, circleBottom);
    if (underTheCircle) {
      EXPECT_LE(completionTop, circleBottom + 4);
    } else {
      EXPECT_NEAR(completionTop, FormulaTop, 1.5);
    }
  }
}

TEST_F(PrintedReport, FinishesWhetherOrNotTheReportCouldBeWritten) {
  const CommandInfo finished = CommandInfo::New();
  Make<PrintResults>(record, finished);
  viewer.WaitForOpening(app);
  app.WaitForCommand(finished);

  app.ExpectLog("PdfWritingErrorException");
  // The first report left a file of this name. A folder in its place makes the second one fail to
  // write.
  Files::Remove(app.DataFolder() / "tmpPrint.pdf");
  Files::CreateFolders(app.DataFolder() / "tmpPrint.pdf");
  app.ForgetCommands();
  Make<PrintResults>(record, finished);
  app.WaitForCommand(finished);
  // The failed report dispatches finished like the first, but must not open anything in the
  // viewer.
  EXPECT_EQ(viewer.Opened().size(), 1u);
}

TEST(PrintedReportWithPlexa, ShowsTheProductsIconOnlyWhenItArrivesWhole) {
  TestCloud cloud;
  LinkedApp app(cloud);
  app.ExpectLog("NoSuchKey");
  const Viewer viewer;
  cloud.AddRow("software", {{"title", "Veskora"}, {"s3_icon", "icon.png"}});
  const auto countPictures = [&] {
    const size_t opened = viewer.Opened().size();
    // The report is held here so that its document can still be read after the viewer has been
    // called.
    const auto report = Make<PrintResults>(ScoredRecord(nullptr));
    viewer.WaitForOpening(app, opened + 1);
    return report->Result()->Document().Images().size();
  };

  // The icon is named in the row but not yet stored, which gives the logged NoSuchKey and the
  // number of pictures to compare with. Data that is no picture must leave that number alone, and
  // a real PNG adds one.
  const size_t withoutIcon = countPictures();
  cloud.PutObject(S3::PublicBucket, "icon.png", "no picture");
  EXPECT_EQ(countPictures(), withoutIcon);
  cloud.PutObject(S3::PublicBucket, "icon.png", Engine::EncodePng(Engine::Texture(16, 16)));
  EXPECT_EQ(countPictures(), withoutIcon + 1);
}

TEST(PrintedReportWithPlexa, EndsWhenTheRowCannotBeLoaded) {
  TestCloud cloud;
  LinkedApp app(cloud);
  app.ExpectLog("out of order");
  // Fails all requests, so that a second try cannot load the row either.
  cloud.Misbehave("", ServerFault::Status500, PlexaServer::Always);
  const CommandInfo finished = CommandInfo::New();
  // Held weakly, so the test does not keep the report alive. Its expiry shows that it let go of
  // itself after the failure, and finished must be dispatched although no file was written.
  const Weak<PrintResults> report = Make<PrintResults>(PlexaResult(), finished);
  app.WaitFor([&] { return report.Expired(); });
  EXPECT_FALSE(Files::IsFile(app.DataFolder() / "tmpPrint.pdf"));
  app.WaitForCommand(finished);
}

}  // namespace
}  // namespace Testing
