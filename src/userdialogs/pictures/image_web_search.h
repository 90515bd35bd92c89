#pragma once

#include <string>

#include "userdialogs/pictures/image_chooser_base.h"

namespace Quendry {

class TextBox;
struct BingImageResult;

/// Chooses among the pictures that a web search finds for a keyword.
///
/// The installation settings `imageSearchAddress`, `imageSearchKey1` and `imageSearchKey2` name the
/// service. After a search has failed, the next one tries the other key.
class ImageWebSearch : public ImageChooserBase {
 public:
  static constexpr double TextBoxWidth = 450;

  /// With a keyword, it starts to search at once.
  void Init(Window& window, ImageSearchDelegate handler, const std::string& keyword,
            bool fullThumbFrame);

  void LoadPage(int pageIndex) override;
  bool HandleCommand(const CommandInfo& command) override;
  void Purge() override;
  void OnDestroy() override;

 private:
  Routine LoadFromInternetKeyword(std::string keyword, int maxResults, int pageIndex);
  Routine LoadHit(BingImageResult hit, int position);
  void StopThread();

  Ref<TextBox> _input;
  Ref<Button> _search;
  RoutineHandle _thread;
};

}  // namespace Quendry
