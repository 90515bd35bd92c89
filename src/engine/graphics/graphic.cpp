/*
 * Numbers graphics from 1 upward, so no graphic ever has the id 0.
 */
#include "engine/graphics/graphic.h"

namespace Engine {

std::uint64_t Graphic::NextId() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace Engine
