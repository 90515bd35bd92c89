/*
 * Shows a picture or a run of frames, and fetches bundle pictures asynchronously. `BeginLoad`
 * notes the wanted resource and registers with the owner, `Load` waits for the picture, and
 * `FinishLoad` shows it and clears the note; a set `_loadResource` is what marks the sprite as
 * still loading. Once loaded, `Update` steps the frames by the window's clock. `SetFrame` brings a
 * step back into range, with the loop type deciding how, and then `UpdateFrame` swaps the texture.
 */
#include "ui/elements/sprite.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/image/texture.h"
#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "resources/addressable_resource_file.h"
#include "resources/sprite_resource.h"
#include "ui/values/engine_values.h"
#include "ui/views/view.h"

namespace Quendry {
namespace {

// An empty result means that the resource does not come from a bundle and needs no loading step.
Ref<AddressableResourceFile> BundleFileOf(const SpriteResource& resource) {
  return resource.File().As<AddressableResourceFile>();
}

/// Shown while there is no picture, since an image without a texture is a solid rectangle.
const TexturePtr& BlankPicture() {
  // One texture serves all blank sprites, so it must not be altered through any of them.
  static const TexturePtr blank = std::make_shared<Engine::Texture>(1, 1);
  return blank;
}

}  // namespace

void Sprite::Init(View& view, Ref<Engine::Graphic> graphic) {
  NativeSprite::Init(view, std::move(graphic));
  // The first step is due one full period from now, not on the first update.
  _nextStepTime = Window::Now() + FrameDuration();
}

void Sprite::Init(View& view, const Ref<SpriteResource>& resource) {
  Init(view, resource->CreateNative());
  SetHighlightInfo(resource->HighlightInfo());
  SetLocation(resource->DefaultPos());
  SetScale(resource->DefaultScale());
  SetShadow(resource->Shadow());

  if (BundleFileOf(*resource)) {
    BeginLoad(resource);
  } else if (resource->Type() == SpriteType::Image ||
             resource->Type() == SpriteType::MultipleImages) {
    _spritesSource = resource->SpritesSource();
    _spriteLayers = resource->SpriteLayers();
    // The last index, so that five frames give 4. It must follow the two assignments above, which
    // `Frames` counts.
    _frameEnd = Frames() - 1;
  }
}

void Sprite::Update() {
  if (!IsLoaded() || _pause || Destroyed()) return;
  if (_frameInc != 0 && Window::Now() >= _nextStepTime) StepFrame();
  NativeSprite::Update();
}

void Sprite::OnDestroy() {
  _spritesSource.clear();
  _spriteLayers.clear();
  _frameLoopCommand = {};
  PostLoadHandler.Clear();
  NativeSprite::OnDestroy();
}

void Sprite::SetResource(const Ref<SpriteResource>& spriteResource) {
  if (!spriteResource) return;
  NativeSprite::SetResource(spriteResource);
  // Drops a load that is still under way: `Load` compares its resource with this field when the
  // picture arrives, and discards the picture if they differ.
  _loadResource.Reset();
  if (BundleFileOf(*spriteResource)) BeginLoad(spriteResource);
}

void Sprite::BeginLoad(const Ref<SpriteResource>& resource) {
  const auto image = NativeImage();
  if (image && !image->GetTexture()) image->SetTexture(BlankPicture());
  _loadResource = resource;
  if (const auto owner = Owner()) owner->AddLoadable(this);
}

Routine Sprite::Load() {
  // Kept in a local because `_loadResource` can change while the coroutine is suspended.
  const Ref<SpriteResource> resource = _loadResource;
  if (!resource || Destroyed()) co_return;

  TexturePtr picture;
  co_await BundleFileOf(*resource)->GetSprite(
      resource, [&picture](TexturePtr loaded) { picture = std::move(loaded); });
  // Both conditions are checked after the wait, since the sprite may have been destroyed or given
  // another resource meanwhile.
  if (!Destroyed() && _loadResource == resource) FinishLoad(picture);
}

void Sprite::FinishLoad(const TexturePtr& picture) {
  // Cleared before anything else, so that handlers of `PostLoadHandler` already find `IsLoaded`
  // true.
  const Ref<SpriteResource> resource = std::exchange(_loadResource, {});
  const auto image = NativeImage();
  if (!image) {
    Error::WriteLine("Sprite.Load(): native image not found while loading {}",
                     resource->AssetPath());
    return;
  }

  if (picture) _spritesSource = {picture};
  image->SetTexture(picture ? picture : BlankPicture());
  const Size defaultSize = resource->DefaultSize();
  // A default size wins over the picture's own, which is known only now that the texture is set.
  SetSize(defaultSize.IsEmpty() ? ToSize(image->NaturalSize()) : defaultSize);
  PostLoadHandler();
}

int Sprite::Frames() const {
  const size_t count = _spritesSource.empty() ? _spriteLayers.size() : _spritesSource.size();
  return std::max(1, static_cast<int>(count));
}

void Sprite::SetFrame(int frame) {
  // The range may reach past the frames there are: an end of 9 with four frames gives 3.
  const int last = std::min(_frameEnd, Frames() - 1);
  if (frame > last) frame = FramePastEnd(last);
  if (frame < 0) frame = FrameBeforeStart(last);
  // An unchanged index does not redraw, so after replacing the frames call `UpdateFrame` to show
  // the new one.
  if (frame == _frame) return;
  _frame = frame;
  UpdateFrame();
}

int Sprite::FramePastEnd(int last) {
  if (_frameLoop == LoopType::Cycle) return _frameStart;
  if (_frameLoop == LoopType::PingPong) {
    // The end frame is not shown twice: with frames 0 to 3, a step to 4 turns back to 2. The
    // increment becomes -1 whatever its size was, or 0 with a single frame, which then stays put.
    SetFrameInc(-1);
    return last + _frameInc;
  }
  QueueOnOwner(_frameLoopCommand);
  return last;
}

int Sprite::FrameBeforeStart(int last) {
  if (_frameLoop == LoopType::Cycle) return last;
  if (_frameLoop == LoopType::PingPong) {
    SetFrameInc(1);
    // The mirror case: a step to -1 lands on 1, as 0 has just been shown.
    return _frameInc;
  }
  QueueOnOwner(_frameLoopCommand);
  return 0;
}

void Sprite::UpdateFrame() {
  const auto image = NativeImage();
  if (!image || _frame < 0) return;
  if (std::cmp_less(_frame, _spritesSource.size())) {
    image->SetTexture(_spritesSource[_frame]);
  } else if (std::cmp_less(_frame, _spriteLayers.size())) {
    // Layers are picked by their position in the container, not by their key.
    image->SetTexture(std::next(_spriteLayers.begin(), _frame)->second);
  }
}

void Sprite::SetFrameRange(int start, int end) {
  _frameStart = start;
  _frameEnd = end;
  // Comes last because `SetFrame` checks against the end just stored.
  SetFrame(start);
}

void Sprite::SetFrameInc(int increment) {
  // The count is taken at the time of the call, so set the frames first; an increment set while
  // there is only one is lost.
  _frameInc = Frames() == 1 ? 0 : increment;
}

void Sprite::SetFrameDelay(int delay) {
  if (delay < 0) throw std::out_of_range("A frame delay cannot be negative");
  _frameDelay = delay;
}

TimeSpan Sprite::FrameDuration() const {
  // A delay of 0 gives 1/24 s and a delay of 2 gives 3/24, or 0.125 s.
  return TimeSpan::FromSeconds((_frameDelay + 1.0) * OneFrameTime);
}

void Sprite::StepFrame() {
  SetFrame(_frame + _frameInc);
  // A sprite that is a whole period late starts its cadence anew rather than catching up.
  const TimeSpan now = Window::Now();
  if (now - _nextStepTime >= FrameDuration()) _nextStepTime = now;
  // Counting from the due time keeps the rate steady. With no delay, a step due at 100 ms but run
  // at 110 ms puts the next at about 141.7 ms; run at 150 ms, it restarts and the next is due at
  // about 191.7 ms.
  _nextStepTime += FrameDuration();
}

}  // namespace Quendry
