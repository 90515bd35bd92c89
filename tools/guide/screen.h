#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/image/texture.h"
#include "ui/values/geometry.h"

namespace Guide {

/// A picture of the running app, and the places on it at which a page can point.
struct Screen {
  std::shared_ptr<Engine::Texture> picture;
  /// In the picture's pixels. Every visible text has one, under its words before any colon, and so
  /// has each thing that the tour has given a name.
  std::map<std::string, Quendry::Point> spots;
};

/// By the names that the guide's source uses.
using Screens = std::map<std::string, Screen>;

}  // namespace Guide
