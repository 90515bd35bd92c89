/*
 * Searches the web for pictures and puts them into the thumbnail places of the base chooser. The
 * search button leads to `Reload`, while `LoadPage` stops the routine that is still running and
 * starts a new one for the wanted page. That routine asks the service for one page of hits,
 * reports the page count to the base class, and then fetches the pictures one by one. `_thread`
 * holds the running routine, and it must be stopped before the chooser is purged or destroyed,
 * because the routine works on the chooser's members.
 */
#include "userdialogs/pictures/image_web_search.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/settings.h"
#include "controls/dialogs/message_box.h"
#include "controls/text/text_box.h"
#include "engine/image/image_codec.h"
#include "engine/image/texture.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "resources/embedded.h"
#include "resources/languages/system_language.h"
#include "ui/elements/placement_utils.h"
#include "ui/elements/sprite.h"
#include "userdialogs/pictures/image_search_result.h"

namespace Quendry {
namespace {

namespace Teacher = SystemLanguage::Teacher;

constexpr int kControlZ = 100;
/// Sites answer with pictures as small as this in place of one that has gone.
constexpr int kPlaceholderSide = 8;

/// Shared by all searches of the run.
bool& UsesSecondKey() {
  static bool second = false;
  return second;
}

// `offset` counts pictures, not pages. The key is picked anew for each request, so a switch of
// keys takes effect with the next search.
Engine::HttpRequest SearchRequest(const std::string& keyword, int count, int64_t offset) {
  const std::string key = Settings::Get(UsesSecondKey() ? "imageSearchKey2" : "imageSearchKey1");
  return {.Url = fmt::format("{}/bing/v5.0/images/search?q={}&count={}&offset={}"
                             "&mkt=en-us&aspect=Square&size=Medium&safeSearch=Moderate",
                             Settings::Get("imageSearchAddress"), Engine::EscapeUrl(keyword), count,
                             offset),
          .Form = Engine::HttpForm(),
          .Headers = {{"Ocp-Apim-Subscription-Key", key},
                      {"Content-Type", "application/json"},
                      {"Accept", "application/json"}}};
}

void ShowFailure(Window& window, const Engine::HttpResponse& response) {
  const std::string code = fmt::format("{} {}", response.Status, response.Error);
  Make<Alert>(window, Teacher::InternetError(),
              Teacher::SearchResultError()->ReplaceText("[ErrorCode]", code), CommandInfo::New(),
              nullptr, MessageBox::Wording::OkCancel);
}

/// Null after a failure, and for an address that is not on the web.
RoutineOf<TexturePtr> FetchPicture(std::string url) {
  if (!Engine::IsWebUrl(url)) co_return nullptr;
  const Engine::HttpResponse response = co_await Engine::Http::Send({url});
  co_return response.Succeeded() ? Engine::DecodeImage(response.Body) : nullptr;
}

}  // namespace

void ImageWebSearch::Init(Window& window, ImageSearchDelegate handler, const std::string& keyword,
                          bool fullThumbFrame) {
  ImageChooserBase::Init(window, Teacher::ImageWebSearch(), std::move(handler), /*extraTop=*/true,
                         fullThumbFrame);
  const Rect strip = TopBounds();
  _input = Make<TextBox>(*this, TextBoxWidth, TextBoxType::AlphaNumeric);
  PlacementUtils::PlaceCentered(*_input, strip, kControlZ);

  // The text box sits in the middle of the strip, and what is left is halved for the logo and the
  // button. A strip of 850 leaves (850 - 450) / 2 = 200 on each side.
  const Size side((strip.Width - TextBoxWidth) / 2, strip.Height);
  const auto logo = Make<Sprite>(*this, Embedded::GetEmbeddedSprite("bing.png"));
  PlacementUtils::PlaceCentered(*logo, strip.JustifiedBounds(side, BoundsJustify::TopLeft),
                                kControlZ);
  _search = Make<GelButton>(*this, GelColor::Blue, ButtonStyle::PillMini, Teacher::Search());
  _search->SetKeyCommand(KeyInfo::Enter);
  _search->SetActive(!keyword.empty());
  PlacementUtils::PlaceCentered(*_search, strip.JustifiedBounds(side, BoundsJustify::TopRight),
                                kControlZ);

  if (keyword.empty()) return;
  _input->SetText(keyword);
  // The first search goes through the button's command, so it takes the same path as a click. The
  // text has to be set before, because `LoadPage` reads the keyword from the box.
  QueueCommand(_search->Command(), TimeSpan::FromTicks(1));
}

bool ImageWebSearch::HandleCommand(const CommandInfo& command) {
  if (command == _input->UpdateCommand()) {
    _search->SetActive(_input->Length() > 0);
  } else if (command == _search->Command()) {
    Reload();
  } else {
    return ImageChooserBase::HandleCommand(command);
  }
  return true;
}

void ImageWebSearch::LoadPage(int pageIndex) {
  ImageChooserBase::LoadPage(pageIndex);
  // Without this, the routine of the former page could go on adding its pictures among those of
  // the new one.
  StopThread();
  // A negative page index is taken as the first page.
  _thread = Window::RunCoroutine(
      LoadFromInternetKeyword(_input->GetText(), ThumbCount(), std::max(0, pageIndex)));
}

// The keyword is taken by value because the routine outlives the call that starts it; a reference
// to the caller's temporary string would dangle after the first `co_await`.
Routine ImageWebSearch::LoadFromInternetKeyword(std::string keyword, int maxResults,
                                                int pageIndex) {
  // With 12 thumbnails, page 2 starts at offset 24. The index is widened to 64 bits before the
  // multiplication, so a large page number cannot overflow an `int`.
  const Engine::HttpResponse response = co_await Engine::Http::Send(
      SearchRequest(keyword, maxResults, int64_t{pageIndex} * ThumbCount()));
  if (!response.Succeeded()) {
    // Any failure switches the key, whatever its cause. The failed search itself is not repeated.
    UsesSecondKey() = !UsesSecondKey();
    ShowFailure(*GetWindow(), response);
    co_return;
  }
  const std::optional<BingImageSearchResult> result = BingImageSearchResult::Parse(response.Body);
  if (!result) {
    Error::WriteLine("The answer of the image search could not be read");
    co_return;
  }

  // The division rounds down, and the 1 makes room for the remainder: 30 matches at 12 a page give
  // 2 + 1 = 3 pages.
  OnPageLoad(pageIndex, result->totalEstimatedMatches / ThumbCount() + 1);
  // The service may send fewer hits than asked for, or more, so both limits are checked. Each hit
  // is finished before the next begins, which fills the places in order.
  for (int position = 0; position < std::ssize(result->value) && position < ThumbCount();
       ++position) {
    co_await LoadHit(result->value[position], position);
  }
}

// Tries the small thumbnail first and the full picture only when that fails. If neither can be
// used, nothing is added at this position and the search goes on with the next hit.
Routine ImageWebSearch::LoadHit(BingImageResult hit, int position) {
  if (const TexturePtr thumbnail = co_await FetchPicture(hit.thumbnailUrl)) {
    AddImage(Make<SpriteResource>(thumbnail, hit.thumbnailUrl), position);
    co_return;
  }
  const TexturePtr picture = co_await FetchPicture(hit.contentUrl);
  // The shorter side decides: 8 by 300 is rejected, 9 by 9 is accepted.
  if (picture && std::min(picture->Width(), picture->Height()) > kPlaceholderSide) {
    AddImage(Make<SpriteResource>(picture, hit.contentUrl), position);
  }
}

// Clears the handle as well, so that a later call does not stop the same routine twice. `Purge`
// and `OnDestroy` may both come here.
void ImageWebSearch::StopThread() {
  Window::StopRoutine(_thread);
  _thread = {};
}

void ImageWebSearch::Purge() {
  StopThread();
  ImageChooserBase::Purge();
}

void ImageWebSearch::OnDestroy() {
  StopThread();
  ImageChooserBase::OnDestroy();
}

}  // namespace Quendry
