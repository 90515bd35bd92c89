// The guide maker: turns the text of the user's guide into page pictures, illustrated with screens
// of the real app.

#include <fmt/format.h>

#include <cstdlib>
#include <future>

#include "app/shell/assets/vesk_resources.h"
#include "content/core/files.h"
#include "engine/image/image_codec.h"
#include "guide/page_painter.h"
#include "guide/tour.h"
#include "resources/pdf_resource.h"

namespace Guide {
namespace {

namespace fs = std::filesystem;

struct Density {
  int pixelsPerUnit;
  const char* ending;
};

constexpr Density Densities[] = {{1, ".png"}, {2, "@2x.png"}};

// The result refers into `screens`, so the map must stay alive while it is used.
const Screen& ScreenOf(const Page& page, const Screens& screens) {
  const auto screen = screens.find(page.screen);
  if (screen == screens.end()) throw Content::SourceError(page.where, "no such screen on the tour");
  return screen->second;
}

/// On a thread of its own, since compressing the pages takes longer than all the rest.
std::future<void> StartSaving(std::shared_ptr<Engine::Texture> picture, fs::path file) {
  // The task shares ownership of the picture, which therefore lives until it has been written,
  // although the caller keeps no copy.
  return std::async(std::launch::async, [picture = std::move(picture), file = std::move(file)] {
    Content::WriteFile(file, Engine::EncodePng(*picture));
  });
}

void MakeGuide(const fs::path& source, const fs::path& outputFolder) {
  const Quendry::PdfResource& guide = *Vesk::VeskResources::Help::UsersGuide2();
  const std::vector<Page> pages = ReadPages(source);
  // Checked before the tour, so that a source with too many or too few pages fails without the app
  // being run.
  if (std::ssize(pages) != guide.PngPages()) {
    throw Content::SourceError({source}, fmt::format("the app shows {} pages", guide.PngPages()));
  }

  const Screens screens = TakeTour();
  const std::string name = fs::path(guide.Filename()).stem();
  std::vector<std::future<void>> saving;
  for (int number = 1; number <= guide.PngPages(); ++number) {
    // Page numbers and file names count from 1, the vector from 0.
    const Page& page = pages.at(number - 1);
    for (const Density& density : Densities) {
      saving.push_back(
          StartSaving(PaintPage(page, number, ScreenOf(page, screens), density.pixelsPerUnit),
                      outputFolder / fmt::format("{}_{:02}{}", name, number, density.ending)));
    }
  }
  // Waits for each file and rethrows what went wrong in its thread. Without this a failed write
  // would go unnoticed and the program would report success.
  for (std::future<void>& saved : saving) saved.get();
}

}  // namespace
}  // namespace Guide

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: guide_maker SOURCE_FILE OUTPUT_FOLDER\n");
    return EXIT_FAILURE;
  }
  try {
    Guide::MakeGuide(argv[1], argv[2]);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
