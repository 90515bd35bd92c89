/*
 * Turns a sprite resource's pictures into a map from button state to texture, and gives the button
 * its first look from that map. Load waits for the pictures in a coroutine and hands them to
 * FinishLoad, which builds the map, fills in a missing size and picks the visual state.
 * GetSpriteStates builds the same kind of map directly from a resource. Both rely on AssignStates,
 * which asks StateKey for the number of each picture.
 */
#include <array>

#include "base/numbers.h"
#include "base/strings.h"
#include "controls/button.h"
#include "engine/graphics/image_graphic.h"
#include "engine/image/texture.h"
#include "frame/logs/error.h"
#include "resources/addressable_resource_file.h"

namespace Quendry {
namespace {

// The order must match ButtonState, because an index into this array is cast to that enum.
constexpr std::array<std::string_view, 4> StateNames{"Up", "Down", "Rollover", "Disabled"};

std::string_view StateWord(std::string_view name) {
  const size_t underscore = name.rfind('_');
  // "Save_Down" gives "Down". A name without an underscore, or with nothing after its last one, is
  // used whole.
  const bool hasSuffix = underscore != std::string_view::npos && underscore + 1 < name.size();
  return hasSuffix ? name.substr(underscore + 1) : name;
}

/// The number of the state that a picture's name gives, or else its position.
int StateKey(const SpriteResource& resource, std::string_view name, int position) {
  if (name.empty()) return position;
  const std::string_view word = StateWord(name);
  for (int key = 0; key < std::ssize(StateNames); ++key) {
    if (EqualsIgnoreCase(word, StateNames.at(key))) return key;
  }
  // The number is returned unchecked; AssignStates tests its range.
  if (const std::optional<int> number = ParseInt(word)) return *number;
  Error::WriteLine("Undefined button state: {}, {}", resource.ToString(), word);
  return position;
}

Button::StateImages AssignStates(const SpriteResource& resource,
                                 const std::vector<TexturePtr>& pictures) {
  // A lone picture becomes Up whatever its name says.
  if (pictures.size() == 1) return {{ButtonState::Up, pictures.front()}};

  Button::StateImages states;
  for (int position = 0; position < std::ssize(pictures); ++position) {
    const TexturePtr& picture = pictures[position];
    const int key = StateKey(resource, picture->Name(), position);
    if (key < 0 || key >= std::ssize(StateNames)) {
      Error::WriteLine("Invalid button state: {}, {}", resource.ToString(), key);
    } else if (!states.emplace(static_cast<ButtonState>(key), picture).second) {
      Error::WriteLine("Duplicate button state: {}, {}", resource.ToString(), StateNames.at(key));
    }
  }
  return states;
}

}  // namespace

Button::StateImages Button::GetSpriteStates(const Ref<SpriteResource>& resource) {
  return resource ? AssignStates(*resource, resource->SpritesSource()) : StateImages();
}

Routine Button::Load() {
  if (!_loadResource) co_return;
  const auto file = _loadResource->File().As<AddressableResourceFile>();
  std::vector<TexturePtr> pictures;
  co_await file->GetSprites(_loadResource,
                            [&](std::vector<TexturePtr> loaded) { pictures = std::move(loaded); });
  FinishLoad(pictures);
}

void Button::FinishLoad(const std::vector<TexturePtr>& pictures) {
  // Taking the resource out first makes a second call return at once.
  const Ref<SpriteResource> resource = std::exchange(_loadResource, nullptr);
  if (!resource || Destroyed()) return;

  _spriteStates = AssignStates(*resource, pictures);
  if (!_spriteStates.empty()) {
    const Ref<Engine::ImageGraphic> image = NativeImage();
    image->SetTexture(_spriteStates.begin()->second);
    if (Width() < 0) SetWidth(image->PreferredExtent(Engine::Axis::Horizontal));
    if (Height() < 0) SetHeight(image->PreferredExtent(Engine::Axis::Vertical));
  }
  // A disabled button looks disabled even while it is pushed down.
  const ButtonState resting = IsPushedDown() ? ButtonState::Down : ButtonState::Up;
  SetVisualState(_enabled ? resting : ButtonState::Disabled);
  PostLoadHandler(*this);
}

}  // namespace Quendry
