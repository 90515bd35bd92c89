#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace Testing {

/// Fills the root with what a reading screen shows: a background, a page, 60 words, 20 icons and 8
/// buttons. Gives each word's node, whose own graphic is its highlight and is transparent.
std::vector<Base::Ref<Engine::Node>> BuildTrialScene(const Base::Ref<Engine::Node>& root);

}  // namespace Testing
