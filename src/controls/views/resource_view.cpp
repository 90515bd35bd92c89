/*
 * Builds a view from a layout: its backdrop, its size and one element for each entry that the
 * delegate does not leave out. The elements are kept by id in _sprites, which the lookups read.
 * Without a readable layout, Init keeps the resource but makes nothing.
 */
#include "controls/views/resource_view.h"

#include "controls/button.h"
#include "resources/view_resource.h"
#include "ui/elements/sprite.h"

namespace Quendry {

Ref<NativeSprite> ResourceView::CreateSprite(View& view, const Ref<SpriteResource>& resource,
                                             const std::string&) {
  // A ButtonResource also passes as a SpriteResource, so it is tested for first.
  if (const auto pictures = resource.As<ButtonResource>()) return Make<Button>(view, pictures);
  return Make<Sprite>(view, resource);
}

void ResourceView::Init(IViewContainer& owner, Ref<ViewResource> resource,
                        const CreateSpriteDelegate& createDelegate) {
  View::Init(owner);
  _resource = std::move(resource);
  const std::optional<ViewResource::Info> layout = _resource->GetInfo();
  if (!layout) return;

  if (layout->Backdrop) SetBackground(layout->Backdrop);
  SetSize({layout->Width, layout->Height});
  const CreateSpriteDelegate create = createDelegate ? createDelegate : CreateSprite;
  int z = 0;
  for (const auto& [id, picture] : layout->Sprites) {
    const Ref<NativeSprite> sprite = create(*this, picture, id);
    if (!sprite) continue;
    // Counts only the elements that were made: if the second of three is left out, the others get
    // 1 and 2.
    sprite->SetZ(++z);
    _sprites[id] = sprite;
  }
}

std::vector<std::string> ResourceView::SpriteIds() const {
  std::vector<std::string> ids;
  for (const auto& [id, sprite] : _sprites) ids.push_back(id);
  return ids;
}

Ref<NativeSprite> ResourceView::GetSprite(const std::string& id) const {
  return _sprites.contains(id) ? _sprites.at(id) : nullptr;
}

}  // namespace Quendry
