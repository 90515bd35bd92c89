#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/image/texture.h"
#include "engine/image/texture_surface.h"
#include "engine/render/item_painter.h"

namespace Engine {
namespace {

constexpr size_t MinCacheBytes = 16 << 20;
/// A large screen needs room for a few pictures of its own size.
constexpr size_t CachedScreens = 4;

}  // namespace

std::vector<PixelBox> Renderer::Draw(const Scene& scene, const FrameBuffer& target) {
  std::vector<PixelBox> damage = _damage.Advance(scene);
  const DisplayList& list = _damage.Current();
  if (!target.holdsLastFrame) damage = {list.screen};
  if (damage.empty()) return damage;

  const SurfaceHandle surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(target.pixels), CAIRO_FORMAT_RGB24, target.width,
      target.height, target.stride));
  for (const PixelBox& area : damage) Paint(list, area, surface.get(), {});
  TrimCache(list.screen);
  return damage;
}

std::shared_ptr<Texture> Renderer::Capture(const Scene& scene, const PixelBox& area) {
  DisplayList list;
  BuildDisplayList(scene, list);
  auto picture = std::make_shared<Texture>(area.width, area.height);
  const PixelBox covered{area.x, area.y, picture->Width(), picture->Height()};
  Paint(list, covered, TextureSurface::ForWriting(*picture), area.Origin());
  TrimCache(list.screen);
  return picture;
}

void Renderer::Prepare(const Scene& scene, const Node& node) {
  DisplayList list;
  BuildDisplayList(scene, node, list);
  // Painting an item into a single pixel readies its cached picture as a full paint would.
  const SurfaceHandle pixel(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
  for (const DrawItem& item : list.items) {
    const PixelBox corner{item.reach.x, item.reach.y, 1, 1};
    Paint({list.screen, list.background, {item}}, corner, pixel.get(), corner.Origin());
  }
}

void Renderer::Paint(const DisplayList& list, const PixelBox& area, cairo_surface_t* surface,
                     Vector2 origin) {
  const auto newContext = [surface, origin] {
    ContextHandle context(cairo_create(surface));
    cairo_translate(context.get(), -origin.x, -origin.y);
    return context;
  };
  ContextHandle context = newContext();

  auto first = list.items.end();
  bool covered = false;
  while (!covered && first != list.items.begin()) covered = CoversOpaquely(*--first, area);
  if (!covered) {
    const Rgba color = list.background;
    cairo_set_source_rgb(context.get(), color.r / 255.0, color.g / 255.0, color.b / 255.0);
    cairo_rectangle(context.get(), area.x, area.y, area.width, area.height);
    cairo_fill(context.get());
  }

  for (auto item = first; item != list.items.end(); ++item) {
    PaintItem(context.get(), *item, area, _pictures);
    // A context that has failed once ignores all further drawing, which would blank the rest.
    if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) context = newContext();
  }
  cairo_surface_flush(surface);
}

void Renderer::TrimCache(const PixelBox& screen) {
  const size_t screenBytes = static_cast<size_t>(screen.width) *
                             static_cast<size_t>(screen.height) * sizeof(std::uint32_t);
  _pictures.Trim(std::max(MinCacheBytes, CachedScreens * screenBytes));
}

}  // namespace Engine
