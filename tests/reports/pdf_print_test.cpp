/*
 * Checks printing from layout to delivery. PdfPrint turns drawing calls into PDF elements and a
 * file; NativePrinting uploads that file and opens its web address, or the local file if there is
 * none; NativeFile passes photos on to the callback last registered. The first tests read the
 * document back, while the later ones run the app until the fake viewer or the log shows the
 * outcome.
 */
#include "reports/print/pdf_print.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/image/image_codec.h"
#include "engine/image/texture.h"
#include "pdf/pdf_document.h"
#include "printed_pdf.h"
#include "reports/print/native_file.h"
#include "reports/print/native_printing.h"
#include "resources/embedded.h"
#include "support/linked_app.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Ref<TextResource> Title() {
  return Make<TextResource>("Title");
}

TEST(PdfPrint, TurnsLayoutPointsIntoPdfPoints) {
  TestApp app;
  PdfPrint job(Title(), PrintMode::Portrait);
  PdfPrintPage page = job.AddPage();
  EXPECT_EQ(Size(page.Width(), page.Height()), Size(576, 756));
  page.DrawLine(10.5, 10.5, 11.5, 20.7);
  page.DrawString("Hello", 100, 100);
  page.DrawString("Up", 100, 100, -90);

  const Quillet::ElementList& drawn = job.Document().Item(0)->Elements();
  // PDF counts y upwards from the bottom, so a larger layout y gives a smaller one here: the line
  // starts at 756 - 10 = 746. Halves go to the even number, which turns x 10.5 into 10 and 11.5
  // into 12.
  EXPECT_THAT(drawn.at(0)->GetText(), testing::AllOf(HasSubstr("10 746 m"), HasSubstr("12 736 l")));
  EXPECT_EQ(Point(drawn.at(1)->CoordX, drawn.at(1)->CoordY), Point(100, 648));
  EXPECT_EQ(Point(drawn.at(2)->CoordX, drawn.at(2)->CoordY), Point(109, 656));
}

TEST(PdfPrint, PagesItselfAndWrapsEvenWordsThatAreTooWide) {
  TestApp app;
  const auto drawPage = [](PdfPrintPage& page, int index, bool& morePages) {
    // In 40 points "an ox" shares a line; with no width at all each word gets its own.
    // "incomprehensible" is too wide both times and is left whole, not cut.
    page.DrawStringWithLineBreaks("an ox incomprehensible c", 20, 20, index == 0 ? 40 : 0, 4);
    // Asks for a second page. The second call leaves the flag alone, which ends the job.
    if (index == 0) morePages = true;
  };
  const PdfPrint job(Title(), drawPage, PrintMode::Landscape);

  // Landscape swaps the sides, so the 756 points of a portrait page's height become the width.
  EXPECT_EQ(job.Width(), 756);
  EXPECT_THAT(PagesOf(job.Filename()),
              ElementsAre("an ox\nincomprehensible\nc\n", "an\nox\nincomprehensible\nc\n"));
}

TEST(PdfPrint, KeepsItsFontWhenAnUnknownOneIsAskedFor) {
  TestApp app;
  PdfPrint job(Title(), PrintMode::Portrait);
  PdfPrintPage page = job.AddPage();
  page.SetFont(PdfPrintPage::Fonts::Courier, 10);
  // The unknown name must be rejected before the size is taken over. "abc" still measures 3 x 6 =
  // 18 points by 10, the values of Courier at size 10.
  EXPECT_THROW(page.SetFont("Nonesuch", 30), std::invalid_argument);
  EXPECT_EQ(page.MeasureString("abc"), Size(18, 10));
  EXPECT_EQ(page.LineHeight(), 14);
}

TEST(PdfPrint, StoresAPictureOnceAsItWasFirstFlattened) {
  TestApp app;
  PdfPrint job(Title(), PrintMode::Portrait);
  const auto clear = Make<SpriteResource>(std::make_shared<Engine::Texture>(8, 8), "clear");
  // The picture is fully transparent, so its stored colour is the red it is drawn on. The second
  // page gives no background but shares the stored image, and therefore the red as well.
  job.AddPage().DrawImage(clear, Rect(8, 8), 0, Colors::Red);
  job.AddPage().DrawImage(clear, 0, 0);

  ASSERT_EQ(job.Document().Images().size(), 1u);
  const auto stored = Engine::DecodeImage(job.Document().GetImageReference("image1")->Content());
  // Leaves a small margin, because the stored picture need not keep colours exactly.
  EXPECT_GT(stored->GetPixel(4, 4).r, 250);
  EXPECT_LT(stored->GetPixel(4, 4).g, 5);
}

TEST(NativePrinting, UploadsEachJobAsItWasWhenItWasPrinted) {
  TestCloud cloud;
  LinkedApp app(cloud);
  const Viewer viewer;
  std::vector<std::string> printed;
  for (const char* student : {"Ann", "Ben"}) {
    PdfPrint job(Title(), PrintMode::Portrait);
    job.AddPage().DrawString(student, 20, 20);
    job.Print();
    // Read right after printing, before the app runs on and the uploads take place, as the local
    // file may be gone later.
    printed.push_back(Files::Read(job.Filename()));
  }

  viewer.WaitForOpening(app, 2);
  std::vector<std::string> uploaded;
  for (const std::string& address : viewer.Opened()) {
    const std::string key = Split(address, '/').back();
    uploaded.push_back(cloud.GetObject(NativePrinting::TempPdfBucket, key).value_or(""));
  }
  // The two uploads overlap, so their order is open and the contents are compared as a set.
  EXPECT_TRUE(std::ranges::is_permutation(uploaded, printed));
}

TEST(NativePrinting, OpensTheLocalFileWhenTheCloudGivesNoWebAddress) {
  TestCloud cloud;
  LinkedApp app(cloud);
  app.ExpectLog("out of order");
  const Viewer viewer;
  const std::string file = app.DataFolder() / "report.pdf";
  Files::Write(file, "%PDF");
  const auto print = [&] {
    app.Run(NativePrinting::PdfToTempS3AndOpenUrl(file, /*deleteLocalFile=*/true), 3600);
    return viewer.Opened().back();
  };

  // With the upload refused there is no web address, and the viewer gets the local file.
  cloud.Misbehave("UploadPart", ServerFault::Status500);
  EXPECT_EQ(print(), file);
  // The upload succeeds, but the answer is not a web address. It must not be opened; the local
  // file is used instead.
  cloud.Reply("GetObject", "file:///etc/passwd");
  EXPECT_EQ(print(), file);
  // Deletion was asked for, but the file is what the viewer has just been given, so it has to
  // stay. It goes once a web address was opened, as the last check shows.
  EXPECT_TRUE(Files::IsFile(file));

  EXPECT_THAT(print(), testing::StartsWith(cloud.Address()));
  EXPECT_FALSE(Files::IsFile(file));
}

TEST(NativePrinting, LogsWhenNothingOpensTheFile) {
  TestApp app;
  // The fake opener ends with status 3. The routine must still finish and leave the failure in the
  // log.
  const Viewer viewer("exit 3");
  app.ExpectLog("xdg-open failed");
  app.Run(NativePrinting::PdfToTempS3AndOpenUrl("report.pdf", false), 3600);
}

TEST(NativeFile, DeliversOnlyReadablePhotosOfThePageLastAskedFor) {
  const std::string photo = Engine::EncodePng(Engine::Texture(3, 2));
  std::vector<int> positions;
  // Asks for page 2, so the photo of page 1 below comes too late and is dropped. Of the two for
  // page 2, the one without data cannot be read, which leaves position 2.
  NativeFile::PhotoLoader(2, 10, [&](int, int pos, int, int, auto) { positions.push_back(pos); });
  NativeFile::OnPhotoCallback(1, 0, 3, 30, photo);
  NativeFile::OnPhotoCallback(2, 1, 3, 30, "");
  NativeFile::OnPhotoCallback(2, 2, 3, 30, photo);
  // Withdraws the callback, which refers to the local `positions` and must not be called after the
  // test has ended.
  NativeFile::PhotoLoader(0, 10, nullptr);
  EXPECT_THAT(positions, ElementsAre(2));
}

}  // namespace
}  // namespace Testing
