#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "ui/views/view.h"

namespace Quendry {

class ViewResource;

/// A view built from a page layout file. It stays empty when the layout cannot be read.
class ResourceView : public View {
 public:
  /// Makes the element for one entry of the layout, or gives an empty handle to leave it out.
  using CreateSpriteDelegate = std::function<Ref<NativeSprite>(
      View& view, const Ref<SpriteResource>& resource, const std::string& id)>;

  /// The usual delegate: a `Button` for a button's pictures, else a `Sprite`.
  static Ref<NativeSprite> CreateSprite(View& view, const Ref<SpriteResource>& resource,
                                        const std::string& id);

  /// The elements are stacked in the layout's order.
  void Init(IViewContainer& owner, Ref<ViewResource> resource,
            const CreateSpriteDelegate& createDelegate = {});

  const Ref<ViewResource>& GetResource() const { return _resource; }
  /// Of the elements that were made, in the layout's order.
  std::vector<std::string> SpriteIds() const;
  /// Empty for an unknown id.
  Ref<NativeSprite> GetSprite(const std::string& id) const;

 private:
  Ref<ViewResource> _resource;
  OrderedMap<std::string, Ref<NativeSprite>> _sprites;
};

}  // namespace Quendry
