#pragma once

#include <memory>
#include <string>

#include "engine/graphics/image_graphic.h"
#include "engine/scene/node.h"

namespace Testing {

/// A node without a graphic that covers `box` in its parent.
inline Base::Ref<Engine::Node> AddNode(const Base::Ref<Engine::Node>& parent,
                                       const Engine::Box& box, std::string name = {}) {
  const auto node = Base::Make<Engine::Node>(std::move(name), parent);
  node->SetPosition(box.Origin());
  node->SetSize(box.Size());
  return node;
}

/// A node that shows a texture tinted with `color`, or without one a rectangle of that colour.
inline Base::Ref<Engine::Node> AddImage(const Base::Ref<Engine::Node>& parent,
                                        const Engine::Box& box,
                                        Engine::Rgba color = Engine::Rgba::White(),
                                        std::shared_ptr<Engine::Texture> texture = nullptr) {
  const auto node = AddNode(parent, box);
  node->Add<Engine::ImageGraphic>(std::move(texture))->SetColor(color);
  return node;
}

}  // namespace Testing
