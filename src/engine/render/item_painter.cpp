/*
 * Draws one item of a display list with Cairo, and works out which pixels it covers fully.
 * PaintItem clips to the visible part of the item, then paints the shadow, the outline's copies
 * and the content itself, each as one pass of a ContentPainter. A pass picks its way of drawing by
 * the content's type; resting upright pictures of moderate size land on whole pixels, others go
 * through the item's transform. OpaqueArea repeats the painter's choice of texture, path and
 * borders, so a change to one must be made in the other.
 */
#include "engine/render/item_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/image/texture.h"
#include "engine/render/cairo_handles.h"
#include "engine/render/display_list.h"
#include "engine/render/nine_slice.h"
#include "engine/render/picture_cache.h"
#include "engine/render/sheared_picture.h"
#include "engine/text/text_drawing.h"

namespace Engine {
namespace {

/// A picture zoomed beyond this is mostly off screen, and not worth a scaled copy.
constexpr int MaxCachedSide = 5000;
/// The enlargement from which a twin of double density looks better.
constexpr double TwinThreshold = 1.02;

double Fraction(std::uint8_t channel) {
  return channel / 255.0;
}

// Borders stay whole pixels, so that slices meet on pixel edges: 3 scaled by 1.5 gives 5.
Insets Scaled(const Insets& insets, Vector2 scale) {
  return {std::round(insets.left * scale.x), std::round(insets.top * scale.y),
          std::round(insets.right * scale.x), std::round(insets.bottom * scale.y)};
}

Vector2 SizeOf(const Texture& texture) {
  return PixelBox{0, 0, texture.Width(), texture.Height()}.Size();
}

/// The picture's texture, or its twin when the picture is drawn enlarged.
std::shared_ptr<Texture> BestTexture(const DrawItem& item, const PictureContent& picture) {
  const Affine& transform = item.transform;
  // The lengths of the transform's two columns are the scales along the item's own axes, whatever
  // its angle.
  Vector2 scale{std::hypot(transform.xx, transform.yx), std::hypot(transform.xy, transform.yy)};
  // Without borders the whole texture is stretched over the box, so that stretch counts too: a
  // texture 100 wide in a box 150 wide is enlarged 1.5 times. With borders only the transform
  // counts.
  if (picture.borders.IsZero()) {
    const Vector2 natural = SizeOf(*picture.texture);
    scale = scale * Vector2{item.box.width / natural.x, item.box.height / natural.y};
  }
  if (std::max(scale.x, scale.y) < TwinThreshold) return picture.texture;
  std::shared_ptr<Texture> twin = picture.texture->Twin();
  return twin ? twin : picture.texture;
}

/// A turning page: sheared, moving, and often half the screen. It goes unfiltered, by a painter of
/// its own.
bool IsTurningPage(const DrawItem& item) {
  return item.animating && item.transform.yx != 0 && KeepsColumnsUpright(item.transform);
}

/// Cheaper while the picture moves.
cairo_filter_t FilterFor(const DrawItem& item) {
  if (!item.animating) return CAIRO_FILTER_GOOD;
  return IsTurningPage(item) ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR;
}

/// Draws an item's content once: as it is, or as the coloured copy of an effect.
class ContentPainter {
 public:
  // A null `effect` means the content itself. An effect fades with its item: opacity 0.5, an
  // opaque item colour and an effect alpha of 128 give about 0.25. The item, area and cache are
  // kept by reference and must outlive the painter.
  ContentPainter(cairo_t* context, const DrawItem& item, const PixelBox& area, PictureCache& cache,
                 const Effect* effect)
      : _context(context),
        _item(item),
        _area(area),
        _cache(cache),
        _isEffect(effect != nullptr),
        _color(effect ? effect->color : item.color),
        _offset(effect ? effect->offset : Vector2{}),
        _alpha(item.opacity * Fraction(item.color.a) * (effect ? Fraction(effect->color.a) : 1)) {}

  // The save and restore keep the transform, source and operator that one pass sets from leaking
  // into the next.
  void Paint() const {
    cairo_save(_context);
    std::visit(*this, _item.content);
    cairo_restore(_context);
  }

  void operator()(const SolidContent&) const {
    // An item without snapped pixels is not upright, so its rectangle goes through the transform
    // and gets smoothed edges.
    if (_item.snapped.IsEmpty()) {
      EnterItemSpace();
      cairo_rectangle(_context, _item.box.x, _item.box.y, _item.box.width, _item.box.height);
    } else {
      const PixelBox target = SnappedTarget();
      cairo_rectangle(_context, target.x, target.y, target.width, target.height);
    }
    cairo_set_source_rgba(_context, Fraction(_color.r), Fraction(_color.g), Fraction(_color.b),
                          _alpha);
    cairo_fill(_context);
  }

  void operator()(const PictureContent& picture) const {
    const std::shared_ptr<Texture> texture = BestTexture(_item, picture);
    // A twin twice as wide gives 2, so a border of 10 becomes 20 of its pixels. The target borders
    // stay in the original's units.
    const double density = SizeOf(*texture).x / SizeOf(*picture.texture).x;
    const Insets sourceBorders = Scaled(picture.borders, {density, density});
    const PixelBox& snapped = _item.snapped;
    const bool cacheable =
        !snapped.IsEmpty() && std::max(snapped.width, snapped.height) <= MaxCachedSide;
    if (cacheable && !_item.animating && texture->Width() == 1 && texture->Height() == 1) {
      PaintPixelBlock(texture->Data().front());
    } else if (cacheable && !_item.animating) {
      PaintPrescaled(texture, sourceBorders, picture.borders);
    } else {
      PaintTransformed(texture, sourceBorders, picture.borders);
    }
  }

  void operator()(const TextContent& text) const {
    EnterItemSpace();
    DrawText(_context, *text.layout, _item.box.x, _item.box.y, Fraction(_color.r),
             Fraction(_color.g), Fraction(_color.b), _alpha);
  }

  void operator()(const TrailContent& trail) const {
    EnterItemSpace();
    const Vector2 start = trail.points.front();
    const Vector2 end = trail.points.back();
    // The colours run along the straight line from the first point to the last, not along the
    // trail's bends.
    const PatternHandle fade(cairo_pattern_create_linear(start.x, start.y, end.x, end.y));
    AddColorStop(fade.get(), 0, trail.startColor);
    AddColorStop(fade.get(), 1, trail.endColor);

    const size_t count = trail.points.size();
    // Goes out along one side and back along the other, which makes one outline for the fill to
    // close. The first cairo_line_to starts the path, as no current point is left at this stage.
    for (size_t i = 0; i < count; ++i) TraceTrailEdge(trail, i, 1);
    for (size_t i = count; i-- > 0;) TraceTrailEdge(trail, i, -1);
    // Adds light to what lies beneath instead of covering it. Paint restores the operator.
    cairo_set_operator(_context, CAIRO_OPERATOR_ADD);
    cairo_set_source(_context, fade.get());
    cairo_fill(_context);
  }

 private:
  // The offset applies before the item's transform, so a shadow turns and scales with its item.
  Affine ItemToUser() const { return _item.transform * Affine::Translation(_offset); }

  void EnterItemSpace() const {
    const Affine m = ItemToUser();
    const cairo_matrix_t matrix{m.xx, m.yx, m.xy, m.yy, m.dx, m.dy};
    cairo_transform(_context, &matrix);
  }

  // Holds only for upright items, whose other two factors are zero.
  Vector2 UprightScale() const { return {_item.transform.xx, _item.transform.yy}; }

  PixelBox SnappedTarget() const {
    // These pixels bypass the transform, so the offset is scaled by hand: 3 at scale 2 moves the
    // copy 6 pixels. As the size is whole, rounding the shifted edges leaves it unchanged.
    const Vector2 origin = _item.snapped.Origin() + _offset * UprightScale();
    const Vector2 size = _item.snapped.Size();
    return SnapToPixels({origin.x, origin.y, size.x, size.y});
  }

  void PaintPrescaled(const std::shared_ptr<Texture>& texture, const Insets& sourceBorders,
                      const Insets& borders) const {
    const PixelBox target = SnappedTarget();
    // The item's opacity stays out of the recipe and is applied while painting, so a fading
    // picture asks for the same copy in each frame.
    const PictureRecipe recipe{target.width,  target.height,
                               sourceBorders, Scaled(borders, UprightScale()),
                               _color,        _isEffect};
    cairo_set_source_surface(_context, _cache.Get(texture, recipe, _item.graphicId), target.x,
                             target.y);
    cairo_paint_with_alpha(_context, _alpha);
  }

  /// A single pixel stretched over a resting picture's pixels, as a block of its colour, which
  /// needs no scaled copy. `pixel` is premultiplied.
  void PaintPixelBlock(std::uint32_t pixel) const {
    const std::uint32_t alpha = pixel >> 24;
    // Also keeps the division below from dividing by zero.
    if (alpha == 0) return;
    // Undoes the premultiplication, as Cairo takes straight colours here: red 64 at alpha 128
    // gives 0.5 before the tint. An effect keeps only the pixel's alpha and takes its own colour.
    const auto channel = [&](int shift, std::uint8_t tint) {
      const double straight =
          _isEffect ? 1 : ((pixel >> shift) & 0xFF) / static_cast<double>(alpha);
      return straight * Fraction(tint);
    };
    const PixelBox target = SnappedTarget();
    cairo_rectangle(_context, target.x, target.y, target.width, target.height);
    cairo_set_source_rgba(_context, channel(16, _color.r), channel(8, _color.g),
                          channel(0, _color.b), _alpha * alpha / 255);
    cairo_fill(_context);
  }

  void PaintTransformed(const std::shared_ptr<Texture>& texture, const Insets& sourceBorders,
                        const Insets& borders) const {
    // Asks for the texture's own size, so the recipe stays the same while the picture moves or
    // grows, and the scaling happens during painting.
    const PictureRecipe tinted{.width = texture->Width(),
                               .height = texture->Height(),
                               .tint = _color,
                               .silhouette = _isEffect};
    cairo_surface_t* surface = _cache.Get(texture, tinted, _item.graphicId);
    // The sheared painter gets the full transform as an argument, so it must run before
    // EnterItemSpace changes the context. When it returns false, the general way below takes over.
    if (IsTurningPage(_item) && sourceBorders.IsZero() &&
        PaintShearedPicture(_context, surface, _item.box, ItemToUser(), _area, _alpha)) {
      return;
    }
    EnterItemSpace();
    PaintNineSlice(_context, surface, sourceBorders, _item.box, borders, FilterFor(_item), _alpha);
  }

  void AddColorStop(cairo_pattern_t* gradient, double at, Rgba color) const {
    cairo_pattern_add_color_stop_rgba(gradient, at, Fraction(color.r), Fraction(color.g),
                                      Fraction(color.b), Fraction(color.a) * _alpha);
  }

  /// Continues the path to one side (1 or -1) of a trail's point.
  void TraceTrailEdge(const TrailContent& trail, size_t index, double side) const {
    // Relies on two or more points: with one, `last - 1` would wrap round. Neighbours must differ,
    // or the division by the segment's length would be by zero.
    const size_t last = trail.points.size() - 1;
    // No segment starts at the last point, so it borrows the one before: of four points, the last
    // uses segment 2.
    const size_t segment = std::min(index, last - 1);
    const Vector2 along = trail.points[segment + 1] - trail.points[segment];
    const Vector2 across = Vector2{-along.y, along.x} / along.Length();
    const double age = static_cast<double>(index) / static_cast<double>(last);
    // With widths from 2 to 10 and five points, the middle one has age 0.5 and width 6, which puts
    // each edge 3 away.
    const double width = std::lerp(trail.startWidth, trail.endWidth, age);
    const Vector2 point = trail.points[index] + across * (side * width / 2);
    cairo_line_to(_context, point.x, point.y);
  }

  cairo_t* _context;
  const DrawItem& _item;
  /// The part of the item to draw, in user space.
  const PixelBox& _area;
  PictureCache& _cache;
  bool _isEffect;
  Rgba _color;
  Vector2 _offset;
  double _alpha;
};

}  // namespace

void PaintItem(cairo_t* context, const DrawItem& item, const PixelBox& area, PictureCache& cache) {
  // `reach` already lies within the item's clip, so this one rectangle enforces both the clip and
  // the area.
  const PixelBox visible = item.reach.Intersection(area);
  if (visible.IsEmpty()) return;
  cairo_save(context);
  cairo_rectangle(context, visible.x, visible.y, visible.width, visible.height);
  cairo_clip(context);

  if (item.shadow.enabled) ContentPainter(context, item, visible, cache, &item.shadow).Paint();
  if (item.outline.enabled) {
    // An offset of (2, 1) gives copies at (2, 1), (2, -1), (-2, 1) and (-2, -1), all beneath the
    // content painted last.
    for (const Vector2 mirror : {Vector2{1, 1}, Vector2{1, -1}, Vector2{-1, 1}, Vector2{-1, -1}}) {
      const Effect copy{true, item.outline.color, item.outline.offset * mirror};
      ContentPainter(context, item, visible, cache, &copy).Paint();
    }
  }
  ContentPainter(context, item, visible, cache, nullptr).Paint();
  cairo_restore(context);
}

PixelBox OpaqueArea(const DrawItem& item) {
  // Any translucency rules the item out, and so does a tilt, since only upright items have snapped
  // pixels.
  if (item.opacity < 1 || item.color.a < 255 || item.snapped.IsEmpty()) return {};
  if (std::holds_alternative<SolidContent>(item.content)) {
    return item.snapped.Intersection(item.clip);
  }

  const auto* picture = std::get_if<PictureContent>(&item.content);
  // Text and trails report nothing.
  if (!picture) return {};
  const std::shared_ptr<Texture> texture = BestTexture(item, *picture);
  const PixelBox& snapped = item.snapped;
  // The same condition by which the painter turns to PaintTransformed.
  if (item.animating || std::max(snapped.width, snapped.height) > MaxCachedSide) {
    // Not snapped, so its outermost pixels may be partly covered.
    return texture->IsOpaque() ? snapped.Inflated(-2, -2).Intersection(item.clip) : PixelBox{};
  }
  const PixelBox core = texture->OpaqueCore();
  if (core.IsEmpty()) return {};
  const double density = SizeOf(*texture).x / SizeOf(*picture->texture).x;
  const Insets sourceBorders = Scaled(picture->borders, {density, density});
  // Must match the borders that PaintPrescaled puts in its recipe, or the mapped core would not
  // lie where the picture's opaque pixels are drawn.
  const Insets targetBorders = Scaled(picture->borders, {item.transform.xx, item.transform.yy});
  const PixelBox drawn =
      NineSlicePart({0, 0, texture->Width(), texture->Height()}, sourceBorders,
                    {snapped.Origin().x, snapped.Origin().y, snapped.Size().x, snapped.Size().y},
                    targetBorders, core);
  return drawn.Intersection(item.clip);
}

}  // namespace Engine
