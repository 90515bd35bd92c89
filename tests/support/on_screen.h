#pragma once

#include <string>
#include <vector>

#include "base/object.h"
#include "ui/values/geometry.h"

namespace Engine {
class Node;
}

namespace Quendry {
class NativeElement;
}

/// What a person looking at the current scene would see. Lists are in drawing order, top-most last.
namespace Testing::OnScreen {

struct ShownText {
  /// Each run of white space is one blank, and the ends are trimmed.
  std::string text;
  Base::Ref<Engine::Node> node;
};

/// What is drawn, not transparent, and has its middle on the screen and inside its clips. It may
/// still lie under something else.
std::vector<Base::Ref<Quendry::NativeElement>> Elements();
std::vector<ShownText> Texts();

/// In window coordinates.
Quendry::Point Middle(const Engine::Node& node);

/// Where the text's lines lie, in window coordinates, placed in its node as they are drawn.
Quendry::Rect InkBounds(const ShownText& shown);

/// Every shown text under `area` that leaves the area or the screen, or lies across another one,
/// described for a failure message.
std::vector<std::string> CrowdedTexts(const Base::Ref<Engine::Node>& area);

/// Whether something else lies over the node's middle and would take a tap there. Its own children
/// and the other parts of the control that it labels do not count.
bool IsCovered(const Base::Ref<Engine::Node>& node);

/// The element that owns the node or, failing that, its nearest ancestor.
Base::Ref<Quendry::NativeElement> ElementOf(Base::Ref<Engine::Node> node);

/// Whether `node` is `ancestor` or lies under it.
bool IsWithin(Base::Ref<Engine::Node> node, const Base::Ref<Engine::Node>& ancestor);

}  // namespace Testing::OnScreen
