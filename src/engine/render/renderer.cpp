#include "engine/render/renderer.h"

#include <algorithm>
#include <array>

#include "engine/image/texture.h"
#include "engine/image/texture_surface.h"
#include "engine/render/item_painter.h"

namespace Engine {
namespace {

constexpr size_t MinCacheBytes = 16 << 20;
/// A large screen needs room for a few pictures of its own size.
constexpr size_t CachedScreens = 4;
/// Fewer pixels than this, hidden or drawn in vain, cost less than the bookkeeping to avoid them.
constexpr long long WorthHiding = 64 * 64;
/// Of an item that is partly hidden, beyond which it is drawn whole.
constexpr int MaxParts = 4;
/// Pictures that have left the screen are kept within the size of one screen, for a dialog that
/// opens again or a screen that comes back.
constexpr size_t HiddenScreens = 1;

cairo_rectangle_int_t ToCairo(const PixelBox& box) {
  return {box.x, box.y, box.width, box.height};
}

PixelBox RectangleOf(const cairo_region_t* region, int index) {
  cairo_rectangle_int_t box;
  cairo_region_get_rectangle(region, index, &box);
  return {box.x, box.y, box.width, box.height};
}

void AddRectangles(cairo_t* context, const cairo_region_t* region) {
  for (int i = 0; i < cairo_region_num_rectangles(region); ++i) {
    const PixelBox box = RectangleOf(region, i);
    cairo_rectangle(context, box.x, box.y, box.width, box.height);
  }
}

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
  TrimCache(list);
  return damage;
}

std::shared_ptr<Texture> Renderer::Capture(const Scene& scene, const PixelBox& area) {
  DisplayList list;
  BuildDisplayList(scene, list);
  auto picture = std::make_shared<Texture>(area.width, area.height);
  const PixelBox covered{area.x, area.y, picture->Width(), picture->Height()};
  Paint(list, covered, TextureSurface::ForWriting(*picture), area.Origin());
  TrimCache(list);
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

  const RegionHandle background = FindVisibleParts(list, area);
  const Rgba color = list.background;
  cairo_set_source_rgb(context.get(), color.r / 255.0, color.g / 255.0, color.b / 255.0);
  AddRectangles(context.get(), background.get());
  cairo_fill(context.get());

  for (auto part = _visible.rbegin(); part != _visible.rend(); ++part) {
    PaintItem(context.get(), *part->item, part->box, _pictures);
    // A context that has failed once ignores all further drawing, which would blank the rest.
    if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) context = newContext();
  }
  cairo_surface_flush(surface);
}

void Renderer::AddVisibleParts(const DrawItem& item, const PixelBox& reach,
                               const cairo_region_t* hidden) {
  const cairo_rectangle_int_t rectangle = ToCairo(reach);
  const RegionHandle shown(cairo_region_create_rectangle(&rectangle));
  cairo_region_subtract(shown.get(), hidden);
  const int count = cairo_region_num_rectangles(shown.get());
  std::array<PixelBox, MaxParts> parts;
  long long shownArea = 0;
  for (int i = 0; i < count && i < MaxParts; ++i) {
    parts.at(static_cast<size_t>(i)) = RectangleOf(shown.get(), i);
    shownArea += Area(parts.at(static_cast<size_t>(i)));
  }
  // Each part costs a call of its own, and what is drawn in vain is covered again later.
  if (count > MaxParts || Area(reach) - shownArea < WorthHiding * (count - 1)) {
    _visible.push_back({&item, reach});
    return;
  }
  for (int i = 0; i < count; ++i) _visible.push_back({&item, parts.at(static_cast<size_t>(i))});
}

RegionHandle Renderer::FindVisibleParts(const DisplayList& list, const PixelBox& area) {
  _visible.clear();
  const cairo_rectangle_int_t whole = ToCairo(area);
  const RegionHandle hidden(cairo_region_create());
  for (auto item = list.items.rbegin(); item != list.items.rend(); ++item) {
    const PixelBox reach = item->reach.Intersection(area);
    if (reach.IsEmpty()) continue;
    const cairo_rectangle_int_t rectangle = ToCairo(reach);
    switch (cairo_region_contains_rectangle(hidden.get(), &rectangle)) {
      case CAIRO_REGION_OVERLAP_IN:
        continue;
      case CAIRO_REGION_OVERLAP_OUT:
        _visible.push_back({&*item, reach});
        break;
      case CAIRO_REGION_OVERLAP_PART:
        AddVisibleParts(*item, reach, hidden.get());
        break;
    }
    const PixelBox opaque = OpaqueArea(*item).Intersection(area);
    if (opaque.IsEmpty() || (Area(opaque) < WorthHiding && opaque != area)) continue;
    const cairo_rectangle_int_t cover = ToCairo(opaque);
    cairo_region_union_rectangle(hidden.get(), &cover);
    if (cairo_region_contains_rectangle(hidden.get(), &whole) == CAIRO_REGION_OVERLAP_IN) break;
  }
  RegionHandle rest(cairo_region_create_rectangle(&whole));
  cairo_region_subtract(rest.get(), hidden.get());
  return rest;
}

void Renderer::TrimCache(const DisplayList& list) {
  const size_t screenBytes = static_cast<size_t>(list.screen.width) *
                             static_cast<size_t>(list.screen.height) * sizeof(std::uint32_t);
  _pictures.Trim(list, std::max(MinCacheBytes, CachedScreens * screenBytes),
                 HiddenScreens * screenBytes);
}

}  // namespace Engine
