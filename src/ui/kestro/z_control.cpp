#include "ui/kestro/z_control.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace Quendry {

void ZControl::SetZ(int z) {
  _z = z;
  SetDirty();
}

void ZControl::Update() {
  const auto parent = GetNode()->Parent();
  if (!std::exchange(_dirty, false) || !parent) return;

  std::vector<Ref<Engine::Node>> ordered;
  for (const auto& sibling : parent->Children()) {
    const auto* control = sibling->Find<ZControl>();
    if (control && control->Enabled()) ordered.push_back(sibling);
  }
  std::ranges::stable_sort(
      ordered, {}, [](const Ref<Engine::Node>& node) { return node->Find<ZControl>()->Z(); });
  parent->MoveChildrenToEnd(ordered);
}

}  // namespace Quendry
