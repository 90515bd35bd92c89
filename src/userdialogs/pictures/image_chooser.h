#pragma once

#include "userdialogs/pictures/image_chooser_base.h"

namespace Quendry {

/// Chooses among the photos of the device's library. A desktop has none, and the pages stay empty.
class ImageChooser : public ImageChooserBase {
 public:
  void Init(Window& window, ImageSearchDelegate handler, bool fullThumbFrame);

  void LoadPage(int pageIndex) override;
  /// One photo of a page has arrived.
  void OnPhotosGet(int page, int position, int pageSize, int totalPhotos,
                   const TexturePtr& texture);
};

}  // namespace Quendry
