#include "engine/text/font_registry.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

namespace Engine::FontRegistry {
namespace {

const FcChar8* AsFontconfigText(const char* text) {
  return reinterpret_cast<const FcChar8*>(text);
}

struct Registry {
  FcConfig* config = FcInitLoadConfigAndFonts();
  PangoFontMap* fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  PangoContext* context = nullptr;
  bool hasNewFiles = false;

  Registry() {
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap), config);
    context = pango_font_map_create_context(fontMap);
    pango_context_set_round_glyph_positions(context, FALSE);
    pango_context_set_language(context, pango_language_from_string("en"));

    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
  }
};

/// Never destroyed: layouts that outlive `main` still refer to its fonts.
Registry& TheRegistry() {
  static auto* registry = new Registry;
  return *registry;
}

int AddedFontCount(FcConfig* config) {
  const FcFontSet* fonts = FcConfigGetFonts(config, FcSetApplication);
  return fonts != nullptr ? fonts->nfont : 0;
}

void Relabel(FcPattern* font, const std::string& family, bool bold, bool italic) {
  for (const char* property : {FC_FAMILY, FC_FAMILYLANG, FC_WEIGHT, FC_SLANT, FC_WIDTH}) {
    FcPatternDel(font, property);
  }
  FcPatternAddString(font, FC_FAMILY, AsFontconfigText(family.c_str()));
  FcPatternAddInteger(font, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(font, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddInteger(font, FC_WIDTH, FC_WIDTH_NORMAL);
}

}  // namespace

PangoContext* Context() {
  Registry& registry = TheRegistry();
  if (registry.hasNewFiles) {
    registry.hasNewFiles = false;
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(registry.fontMap));
  }
  return registry.context;
}

bool AddFile(const std::filesystem::path& file, const std::string& family, bool bold, bool italic) {
  Registry& registry = TheRegistry();
  const int index = AddedFontCount(registry.config);
  FcConfigAppFontAddFile(registry.config, AsFontconfigText(file.c_str()));
  if (AddedFontCount(registry.config) == index) return false;

  Relabel(FcConfigGetFonts(registry.config, FcSetApplication)->fonts[index], family, bold, italic);
  registry.hasNewFiles = true;
  return true;
}

}  // namespace Engine::FontRegistry

#if __has_feature(address_sanitizer)
// Memory that libraries below us keep, which the leak checker takes for lost: fontconfig links its
// blocks by offsets, and D-Bus, which SDL loads, is never shut down. Only blocks that these
// libraries allocated themselves are passed over.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n";
}

// Those are known and accepted, so a clean run says nothing of them as it ends.
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
#endif
