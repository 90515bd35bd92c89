#pragma once

#include "resources/resource.h"

namespace Quendry {

/// A video at an address, or at a path below the content's folder of streamed assets.
class VideoResource : public Resource {
 public:
  void Init(std::string_view filename, int nativeWidth, int nativeHeight) {
    Resource::Init(nullptr, "", filename);
    _nativeWidth = nativeWidth;
    _nativeHeight = nativeHeight;
  }

  /// The video's size in pixels.
  int NativeWidth() const { return _nativeWidth; }
  int NativeHeight() const { return _nativeHeight; }

 private:
  int _nativeWidth = 0;
  int _nativeHeight = 0;
};

}  // namespace Quendry
