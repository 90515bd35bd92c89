/*
 * Fills the home screen with one button per story. `Init` sets up the frame around them, and
 * `Load` then downloads the shared content, makes the buttons and waits for the base class before
 * it places them. The placing itself is a static calculation that uses only its arguments.
 */
#include "app/shell/screens/intro.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/shell/assets/english.h"
#include "app/shell/assets/vesk_resources.h"
#include "app/shell/content/story.h"
#include "app/shell/content/story_resources.h"
#include "app/shell/screens/book_button.h"
#include "app/shell/screens/content_download.h"
#include "app/shell/window/vesk_window.h"
#include "controls/views/menu_bar.h"
#include "frame/scanning/scan_group.h"
#include "reports/cloud/plexa_connect.h"
#include "resources/media/sound.h"
#include "users/preferences/system_preferences.h"

namespace Vesk {
namespace {

constexpr int MostBooksInOneRow = 2;
constexpr int MostBooksAtFullSize = 6;
constexpr double CrowdedScale = 0.85;
constexpr double SideInset = 90;
constexpr double CrowdedSideInset = 50;
constexpr double TopInset = 60;
constexpr int BookZ = 100;

/// What lies before, between and after `count` things that are spread over `room`.
double EvenGap(double room, double length, int count) {
  // With a room of 1000 and two things of 300, 400 is left for three gaps: 133.33, cut to 133.
  // Things too long for the room can give a negative gap, and then overlap.
  return std::trunc((room - length * count) / (count + 1));
}

}  // namespace

void Intro::Init(VeskWindow& owner, bool firstTime) {
  BaseView::Init(owner, English::ProgramName(), /*musicInBackground=*/true, /*exit=*/nullptr);
  SetShowVersion(true);
  Make<MenuBar>(*this, VeskResources::Fonts::Menu(), /*about=*/true, /*askToLogout=*/false);

  if (firstTime) {
    _sound = Make<Sound>(*this, VeskResources::Sounds::Veskora());
    SetMainFunction([this] { _sound->Play(); });
  } else if (owner.GetSystemPreferences()->UsesPlexa()) {
    Make<PlexaConnect>(owner, /*onFinish=*/nullptr);
  }
}

void Intro::Purge() {
  // The member is emptied first, so a second purge finds no sound.
  if (const Ref<Sound> sound = std::exchange(_sound, nullptr)) sound->Purge();
  BaseView::Purge();
}

Routine Intro::Load() {
  co_await DownloadSharedContent();

  std::vector<Ref<BookButton>> books;
  for (const Ref<Story>& story : StoryResources::Stories()) {
    books.push_back(Make<BookButton>(*this, story));
    Scanning()->Add(books.back());
  }
  StoryResources::Instance()->InitVocabulary();
  co_await BaseView::Load();

  // Needs at least one story, as `at` throws on an empty list.
  const Size size = books.at(0)->GetSize();
  const std::vector<Rect> places = ArrangeBooks(static_cast<int>(books.size()), size, SafeBounds());
  for (size_t index = 0; index < books.size(); ++index) {
    // The layout has already scaled the width, so the quotient gives the scale back: 0.85 on a
    // crowded shelf, else 1.
    books[index]->SetScale(places[index].Width / size.Width);
    books[index]->Place(places[index].X, places[index].Y, BookZ);
  }
}

Routine Intro::DownloadSharedContent() {
  static bool loadedAssetBundles = false;
  if (loadedAssetBundles) co_return;

  LoadingAddressableDialog::Keys groups;
  for (const char* group : {StoryResources::TableOfContentsFolder, StoryResources::Icons::Folder,
                            StoryResources::VocabularyFolder}) {
    groups[group] = group;
  }
  const ContentDownload download(GetVeskWindow(), std::move(groups));
  co_await download.Dialog();
  // Reached only once the dialog has been awaited. If that throws, the flag stays false and the
  // next shelf tries again.
  loadedAssetBundles = true;
}

std::vector<Rect> Intro::ArrangeBooks(int count, Size book, const Rect& safeBounds) {
  const bool crowded = count > MostBooksAtFullSize;
  const double scale = crowded ? CrowdedScale : 1;
  const Size size(book.Width * scale, book.Height * scale);
  const Rect area = safeBounds.InflateRect(-(crowded ? CrowdedSideInset : SideInset), -TopInset);

  const int rows = count > MostBooksInOneRow ? 2 : 1;
  // Rounded up, so the first row takes the odd book: five books in two rows give (5 + 1) / 2 = 3,
  // then 2.
  const int perRow = (count + rows - 1) / rows;
  const double rowGap = EvenGap(area.Height, size.Height, rows);

  std::vector<Rect> places;
  for (int row = 0; row < rows; ++row) {
    const int inRow = std::min(perRow, count - row * perRow);
    // Each row has its own gap, so a shorter last row is spread over the full width too.
    const double gap = EvenGap(area.Width, size.Width, inRow);
    const double y = area.Y + rowGap * (row + 1) + size.Height * row;
    for (int column = 0; column < inRow; ++column) {
      places.emplace_back(Point(area.X + gap * (column + 1) + size.Width * column, y), size);
    }
  }
  return places;
}

}  // namespace Vesk
