/*
 * Keeps textures scaled, nine-sliced and tinted as ready surfaces, so that drawing one again is
 * only a look-up. `Get` hands out the texture's own surface when the recipe changes nothing, and
 * otherwise renders on a miss or after the texture's version has moved on, stamping the entry with
 * the current round. `Trim` closes the round and uses those stamps and the graphics noted by `Get`
 * to choose what to drop. Code that replaces or erases an entry must also correct `_bytes`.
 */
#include "engine/render/picture_cache.h"

#include <algorithm>
#include <ranges>
#include <span>
#include <vector>

#include "engine/image/texture.h"
#include "engine/image/texture_surface.h"
#include "engine/render/display_list.h"
#include "engine/render/nine_slice.h"

namespace Engine {
namespace {

// The alpha is forced to 255 first, so a translucent white tint still counts as no change.
bool ChangesColors(const PictureRecipe& recipe) {
  return recipe.silhouette || recipe.tint.WithAlpha(255) != Rgba::White();
}

bool ChangesShape(const Texture& texture, const PictureRecipe& recipe) {
  return recipe.width != texture.Width() || recipe.height != texture.Height() ||
         recipe.sourceBorders != recipe.targetBorders;
}

std::span<std::uint32_t> PixelsOf(cairo_surface_t* surface) {
  const auto rows = static_cast<size_t>(cairo_image_surface_get_height(surface));
  const auto stride = static_cast<size_t>(cairo_image_surface_get_stride(surface));
  return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
          rows * stride / sizeof(std::uint32_t)};
}

void ApplyTint(cairo_surface_t* surface, Rgba tint, bool silhouette) {
  // Cairo must finish its own drawing before the pixels are touched directly, and be told
  // afterwards that they changed.
  cairo_surface_flush(surface);
  for (std::uint32_t& pixel : PixelsOf(surface)) {
    const std::uint32_t alpha = pixel >> 24;
    // Channels are premultiplied, so alpha itself stands for white at that coverage: alpha 128
    // with a red tint of 100 gives 128 * 100 / 255 = 50.
    const std::uint32_t red = silhouette ? alpha : (pixel >> 16) & 0xFF;
    const std::uint32_t green = silhouette ? alpha : (pixel >> 8) & 0xFF;
    const std::uint32_t blue = silhouette ? alpha : pixel & 0xFF;
    pixel = alpha << 24 | (red * tint.r / 255) << 16 | (green * tint.g / 255) << 8 |
            (blue * tint.b / 255);
  }
  cairo_surface_mark_dirty(surface);
}

SurfaceHandle Render(const Texture& texture, const PictureRecipe& recipe) {
  // A silhouette reads alpha, and the top byte of RGB24 means nothing.
  const bool opaque = texture.IsOpaque() && !recipe.silhouette;
  SurfaceHandle surface(cairo_image_surface_create(
      opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, recipe.width, recipe.height));
  const ContextHandle context(cairo_create(surface.get()));
  cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
  const Vector2 size = PixelBox{0, 0, recipe.width, recipe.height}.Size();
  PaintNineSlice(context.get(), TextureSurface::ForReading(texture), recipe.sourceBorders,
                 {0, 0, size.x, size.y}, recipe.targetBorders, CAIRO_FILTER_GOOD, 1);
  if (ChangesColors(recipe)) ApplyTint(surface.get(), recipe.tint, recipe.silhouette);
  return surface;
}

}  // namespace

cairo_surface_t* PictureCache::Get(const std::shared_ptr<const Texture>& shared,
                                   const PictureRecipe& recipe, std::uint64_t graphicId) {
  const Texture& texture = *shared;
  if (!ChangesColors(recipe) && !ChangesShape(texture, recipe)) {
    return TextureSurface::ForReading(texture);
  }
  const Insets& borders = recipe.targetBorders;
  Entry& entry =
      _entries[{texture.Id(), recipe.width, recipe.height, borders.left, borders.top, borders.right,
                borders.bottom, recipe.tint.r, recipe.tint.g, recipe.tint.b, recipe.silhouette}];
  if (!entry.surface || entry.textureVersion != texture.Version()) {
    entry.surface = Render(texture, recipe);
    entry.texture = shared;
    entry.textureVersion = texture.Version();
    // Takes off the old size first, as a changed texture renders into an entry already counted; a
    // new entry has 0.
    _bytes -= entry.bytes;
    entry.bytes = PixelsOf(entry.surface.get()).size_bytes();
    _bytes += entry.bytes;
  }
  entry.lastUse = _round;
  if (std::ranges::find(entry.graphics, graphicId) == entry.graphics.end()) {
    entry.graphics.push_back(graphicId);
  }
  return entry.surface.get();
}

void PictureCache::Trim(const DisplayList& shown, std::size_t byteLimit,
                        std::size_t hiddenByteLimit) {
  // If `_round` is 7, pictures used since the last call bear 7 and later ones will bear 8.
  const std::uint64_t round = _round++;
  DropIf([](const Entry& entry) { return entry.texture.expired(); });
  // Hidden pictures cannot take more than all of them together, so while the total fits there is
  // nothing to sort out.
  if (_bytes > hiddenByteLimit) {
    const std::vector<std::uint64_t> shownGraphics = ShownGraphics(shown);
    std::size_t hiddenBytes = 0;
    for (Entry& entry : _entries | std::views::values) {
      std::erase_if(entry.graphics, [&](std::uint64_t graphic) {
        return !std::ranges::binary_search(shownGraphics, graphic);
      });
      if (IsHidden(entry, round)) hiddenBytes += entry.bytes;
    }
    const auto isHidden = [round](const Entry& entry) { return IsHidden(entry, round); };
    // The second predicate keeps count as it answers, which works because `DropOldest` asks once
    // for an entry and drops it on true. With 30, 20 and 10 bytes hidden, oldest first, and a
    // limit of 30, only the first goes.
    DropOldest(isHidden, [&](const Entry& entry) {
      if (hiddenBytes <= hiddenByteLimit) return false;
      hiddenBytes -= entry.bytes;
      return true;
    });
  }
  DropOldest([round](const Entry& entry) { return entry.lastUse != round; },
             [&](const Entry&) { return _bytes > byteLimit; });
}

std::vector<std::uint64_t> PictureCache::ShownGraphics(const DisplayList& list) {
  std::vector<std::uint64_t> ids;
  ids.reserve(list.items.size());
  for (const DrawItem& item : list.items) {
    if (std::holds_alternative<PictureContent>(item.content)) ids.push_back(item.graphicId);
  }
  std::ranges::sort(ids);
  return ids;
}

// A picture readied by `Renderer::Prepare` may have no graphic on screen yet, and its recent use
// is what keeps it.
bool PictureCache::IsHidden(const Entry& entry, std::uint64_t round) {
  return entry.lastUse != round && entry.graphics.empty();
}

template <class Predicate>
void PictureCache::DropIf(Predicate drop) {
  for (auto entry = _entries.begin(); entry != _entries.end();) {
    if (drop(entry->second)) {
      _bytes -= entry->second.bytes;
      entry = _entries.erase(entry);
    } else {
      ++entry;
    }
  }
}

// Erasing from a map leaves iterators to its other entries valid, so they can be gathered and
// sorted beforehand. It stops at the first entry not wanted, whatever the size of those after it.
template <class Candidate, class Wanted>
void PictureCache::DropOldest(Candidate candidate, Wanted wanted) {
  std::vector<decltype(_entries)::iterator> candidates;
  for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
    if (candidate(entry->second)) candidates.push_back(entry);
  }
  std::ranges::sort(candidates, {}, [](const auto& entry) { return entry->second.lastUse; });
  for (const auto& entry : candidates) {
    if (!wanted(entry->second)) break;
    _bytes -= entry->second.bytes;
    _entries.erase(entry);
  }
}

}  // namespace Engine
