/*
 * Fills the pages with photos that the platform's loader delivers one at a time, each with the
 * total from which the number of pages is worked out.
 */
#include "userdialogs/pictures/image_chooser.h"

#include <fmt/format.h>

#include "reports/print/native_file.h"
#include "resources/languages/system_language.h"

namespace Quendry {

void ImageChooser::Init(Window& window, ImageSearchDelegate handler, bool fullThumbFrame) {
  ImageChooserBase::Init(window, SystemLanguage::Teacher::PhotoPicker(), std::move(handler),
                         /*extraTop=*/false, fullThumbFrame);
  Reload();
}

void ImageChooser::LoadPage(int pageIndex) {
  ImageChooserBase::LoadPage(pageIndex);
  // The loader may answer after the dialog is gone, so the callback holds only a weak reference.
  NativeFile::PhotoLoader(pageIndex, ThumbCount(), [chooser = Weak(this)](const auto&... photo) {
    if (chooser.Live()) chooser->OnPhotosGet(photo...);
  });
}

void ImageChooser::OnPhotosGet(int page, int position, int /*pageSize*/, int totalPhotos,
                               const TexturePtr& texture) {
  // Rounds up: 81 photos at 40 a page make 3 pages.
  OnPageLoad(page, (totalPhotos + ThumbCount() - 1) / ThumbCount());
  AddImage(Make<SpriteResource>(texture, fmt::format("{}-{}", page, position)), position);
}

}  // namespace Quendry
