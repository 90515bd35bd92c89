#pragma once

#include "resources/resource.h"

namespace Quendry {

/// A document that is shipped as one picture per page.
class PdfResource : public Resource {
 public:
  void Init(Ref<ResourceFile> file, std::string_view folder, std::string_view name,
            bool page2IsCopyright, int pngPages) {
    Resource::Init(std::move(file), folder, name);
    _page2IsCopyright = page2IsCopyright;
    _pngPages = pngPages;
  }

  bool Page2IsCopyright() const { return _page2IsCopyright; }
  int PngPages() const { return _pngPages; }

 private:
  bool _page2IsCopyright = false;
  int _pngPages = 0;
};

}  // namespace Quendry
