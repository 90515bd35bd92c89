/*
 * Shapes a text with Pango and copies the outcome into a layout of the engine's own. The styled
 * text supplies plain text, ranges and pictures; these become the text and attributes of a Pango
 * layout, which finds the line breaks and glyphs. Its lines are then read twice: first for their
 * widths, since alignment depends on the widest, then to place glyphs and pictures. Line heights
 * and baselines come from the font size, not from Pango, so a fallback font cannot shift a line.
 * The styled text must outlive the Pango layout, whose shape attributes point at its pictures.
 */
#include "engine/text/text_shaper.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <span>

#include "engine/text/font_face.h"
#include "engine/text/font_registry.h"
#include "engine/text/shaped_text.h"
#include "engine/text/styled_text.h"

namespace Engine {
namespace {

/// Puts the capitals of common faces in the middle of the line and leaves room for descenders.
constexpr double BaselineInEm = 0.95;
// With lines of 1.2 em this is 0.1 em on each side, which centres a picture of one em in a square
// as high as the line.
constexpr double PictureMarginInEm = (LineHeightInEm - 1) / 2;
constexpr double SuperscriptScale = 0.6;
constexpr double SuperscriptRiseInEm = 0.35;
/// A text must fit its own measured width, even after that was rounded to single precision.
constexpr double WrapTolerance = 0.01;
/// Pango's whole-number units hold little more than this.
constexpr double MaxWrapWidth = 1'000'000;

using LayoutHandle = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

// Pango counts attribute ranges in bytes, as the styled text does. The list takes over the
// attribute, so a caller must not free it or insert it again.
void AddAttribute(PangoAttrList* list, PangoAttribute* attribute, size_t begin, size_t end) {
  attribute->start_index = static_cast<guint>(begin);
  attribute->end_index = static_cast<guint>(end);
  pango_attr_list_insert(list, attribute);
}

void AddEffect(PangoAttrList* list, const StyledText::Range& range, double em) {
  const auto add = [&](PangoAttribute* attribute) {
    AddAttribute(list, attribute, range.begin, range.end);
  };
  switch (range.effect) {
    case StyledText::Effect::Bold:
      add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
      break;
    case StyledText::Effect::Italic:
      add(pango_attr_style_new(PANGO_STYLE_ITALIC));
      break;
    case StyledText::Effect::Superscript:
      // In a text of size 20, superscript letters have size 12 and stand 7 above the baseline.
      add(pango_attr_scale_new(SuperscriptScale));
      add(pango_attr_rise_new(pango_units_from_double(em * SuperscriptRiseInEm)));
      break;
  }
}

void SetAttributes(PangoLayout* layout, StyledText& styled, double em) {
  PangoAttrList* list = pango_attr_list_new();
  // An attribute without a range of its own covers the whole text. Pango could otherwise add a
  // hyphen where it breaks a word, a glyph that the caller's text does not have.
  pango_attr_list_insert(list, pango_attr_insert_hyphens_new(FALSE));
  // Beginning readers must see every letter by itself, and a caret must fit between any two.
  pango_attr_list_insert(list, pango_attr_font_features_new("liga=0,clig=0"));
  for (const StyledText::Range& range : styled.ranges) AddEffect(list, range, em);

  const int side = pango_units_from_double(em * LineHeightInEm);
  // The box stands on the baseline and reserves the picture's width in the line. Its height does
  // not place the picture, which AddLine sets by the top of the line.
  const PangoRectangle box{0, -side, side, side};
  for (StyledText::Picture& picture : styled.pictures) {
    // The attribute keeps a bare pointer into the vector, which must neither grow nor move until
    // AddLine has read it back.
    PangoAttribute* shape = pango_attr_shape_new_with_data(&box, &box, &picture, nullptr, nullptr);
    AddAttribute(list, shape, picture.begin, picture.end);
  }
  pango_layout_set_attributes(layout, list);
  pango_attr_list_unref(list);
}

void SetFont(PangoLayout* layout, const TextStyle& style) {
  PangoFontDescription* font = pango_font_description_new();
  const char* family = style.face ? style.face->Family().c_str() : FontFace::DefaultFamily;
  pango_font_description_set_family(font, family);
  // An absolute size is not multiplied by the font map's resolution, as a size in points would be.
  pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
}

LayoutHandle MakePangoLayout(StyledText& styled, const TextStyle& style, double wrapWidth) {
  LayoutHandle layout(pango_layout_new(FontRegistry::Context()), g_object_unref);
  SetFont(layout.get(), style);
  SetAttributes(layout.get(), styled, style.size);
  // For any other width Pango's default stays, under which lines end at line breaks alone.
  if (wrapWidth >= 0 && wrapWidth < MaxWrapWidth) {
    pango_layout_set_width(layout.get(), pango_units_from_double(wrapWidth + WrapTolerance));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  }
  pango_layout_set_text(layout.get(), styled.text.data(), static_cast<int>(styled.text.size()));
  return layout;
}

// Searches the attributes that Pango leaves on a run's item and gives the first of the type, or
// null. The cast is unchecked, so the template argument must be the struct that belongs to the
// type.
template <typename Attribute>
const Attribute* FindAttribute(const PangoGlyphItem& run, PangoAttrType type) {
  for (const GSList* node = run.item->analysis.extra_attrs; node != nullptr; node = node->next) {
    const auto* attribute = static_cast<const PangoAttribute*>(node->data);
    if (attribute->klass->type == type) return reinterpret_cast<const Attribute*>(attribute);
  }
  return nullptr;
}

double WidthOf(const PangoGlyphItem& run) {
  return pango_units_to_double(pango_glyph_string_get_width(run.glyphs));
}

// Adds up the same advances by which AddLine moves from run to run, so the measured width and the
// placed glyphs agree.
double WidthOf(const PangoLayoutLine& line) {
  double width = 0;
  for (const GSList* node = line.runs; node != nullptr; node = node->next) {
    width += WidthOf(*static_cast<const PangoGlyphItem*>(node->data));
  }
  return width;
}

void AddGlyphs(ShapedText& shaped, const PangoGlyphItem& source, double x, double baseline) {
  PangoFont* font = source.item->analysis.font;
  if (font == nullptr) return;
  cairo_scaled_font_t* scaledFont = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
  if (scaledFont == nullptr) return;

  ShapedText::Run run;
  // The run takes a reference of its own, because the Pango layout is freed when ShapeText
  // returns.
  run.font = {cairo_scaled_font_reference(scaledFont), cairo_scaled_font_destroy};
  run.baseline = baseline;
  // A rise points up while y grows downwards, hence the subtraction. At size 20 the first line's
  // baseline is 19, and a superscript run's is 19 - 7 = 12.
  if (const auto* rise = FindAttribute<PangoAttrInt>(source, PANGO_ATTR_RISE)) {
    run.baseline -= pango_units_to_double(rise->value);
  }
  for (const PangoGlyphInfo& info : std::span(source.glyphs->glyphs, source.glyphs->num_glyphs)) {
    if (info.glyph != PANGO_GLYPH_EMPTY) {
      // Every font keeps its sign for a missing character at index 0.
      const PangoGlyph glyph = (info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0 ? 0 : info.glyph;
      run.glyphs.push_back({glyph, x + pango_units_to_double(info.geometry.x_offset),
                            run.baseline + pango_units_to_double(info.geometry.y_offset)});
    }
    // Empty glyphs are not drawn but still take up their width.
    x += pango_units_to_double(info.geometry.width);
  }
  if (!run.glyphs.empty()) shaped.runs.push_back(std::move(run));
}

void AddLine(ShapedText& shaped, const PangoLayoutLine& line, double x, double top) {
  for (const GSList* node = line.runs; node != nullptr; node = node->next) {
    const auto& run = *static_cast<const PangoGlyphItem*>(node->data);
    if (const auto* shape = FindAttribute<PangoAttrShape>(run, PANGO_ATTR_SHAPE)) {
      const double margin = shaped.em * PictureMarginInEm;
      const auto& picture = *static_cast<const StyledText::Picture*>(shape->data);
      shaped.pictures.push_back({picture.texture, x + margin, top + margin});
    } else {
      AddGlyphs(shaped, run, x, top + shaped.em * BaselineInEm);
    }
    // This also steps over a run that AddGlyphs left out for want of a font, so what follows it
    // stays in place.
    x += WidthOf(run);
  }
}

}  // namespace

std::shared_ptr<const TextLayout> ShapeText(std::string_view text, const TextStyle& style,
                                            double wrapWidth) {
  StyledText styled(text, style);
  const LayoutHandle layout = MakePangoLayout(styled, style, wrapWidth);
  const GSList* const pangoLines = pango_layout_get_lines_readonly(layout.get());

  std::vector<TextLine> lines;
  const double lineHeight = style.size * LineHeightInEm;
  double widest = 0;
  for (const GSList* node = pangoLines; node != nullptr; node = node->next) {
    const auto& line = *static_cast<const PangoLayoutLine*>(node->data);
    // The first line starts at 0 even if a tag stands before its first character: for "<b>Hi" the
    // table would give 3. An empty last line starts at the end of the text, which the table's
    // extra entry covers.
    lines.push_back({.start = lines.empty() ? 0 : styled.sourceIndex.at(line.start_index),
                     .top = lineHeight * static_cast<double>(lines.size()),
                     .height = lineHeight,
                     .width = WidthOf(line)});
    widest = std::max(widest, lines.back().width);
  }

  auto shaped = std::make_unique<ShapedText>();
  shaped->em = style.size;
  const GSList* node = pangoLines;
  for (const TextLine& line : lines) {
    // With a widest line of 100, a centred line of 60 starts at 20. The offset is relative to the
    // widest line, not to the wrap width.
    const double x = AlignedOffset(style.align, widest - line.width);
    AddLine(*shaped, *static_cast<const PangoLayoutLine*>(node->data), x, line.top);
    node = node->next;
  }
  return std::make_shared<const TextLayout>(std::move(lines), std::move(shaped));
}

}  // namespace Engine
