/*
 * Writes pictures as PNG assets, each at one and at two pixels to the unit. SVG text, scene files
 * and library names are all made into a `Drawing` by `ComposeDrawing` first and then meet in
 * `WritePicture`, which renders through the cache.
 */
#include "content/media/pictures.h"

#include "content/core/files.h"

namespace Content {
namespace {

std::string CachedPng(const Cache& cache, const Drawing& drawing, int density) {
  // The density belongs in the key because both PNG files come from the same SVG text.
  const std::string key = CacheKey({RendererName(), std::to_string(density), drawing.svg});
  return cache.Get(key, [&] { return RenderPng(drawing, density); });
}

}  // namespace

void WritePicture(Compiler& compiler, const Asset& asset, const Drawing& drawing) {
  compiler.output.Write(asset, CachedPng(compiler.cache, drawing, 1));
  compiler.output.WriteSideFile(asset, "@2x.png", CachedPng(compiler.cache, drawing, 2));
}

void WriteSvgPicture(Compiler& compiler, const Asset& asset, std::string svg,
                     const SourceLocation& where) {
  const XmlSource source(std::move(svg), where);
  WritePicture(compiler, asset, ComposeDrawing(source, source.Root(), compiler.library));
}

void WriteScene(Compiler& compiler, const Asset& asset, const std::filesystem::path& file,
                int width, int height) {
  const XmlSource source(ReadFile(file), {file, 1});
  pugi::xml_node scene = source.Root();
  // These attributes are appended, not replaced, so the root must not have them yet. "slice"
  // scales by the larger ratio: a `viewBox` of 100 by 100 in 300 by 200 grows threefold and loses
  // 50 pixels each at top and bottom.
  scene.append_attribute("width") = width;
  scene.append_attribute("height") = height;
  scene.append_attribute("preserveAspectRatio") = "xMidYMid slice";
  WritePicture(compiler, asset, ComposeDrawing(source, scene, compiler.library));
}

void WriteLibraryPicture(Compiler& compiler, const Asset& asset, std::string_view name, int width,
                         int height, const SourceLocation& where) {
  // An SVG with a single `use` leaves the lookup, the fitting and the error for an unknown name to
  // `ComposeDrawing`.
  pugi::xml_document document;
  pugi::xml_node svg = document.append_child("svg");
  svg.append_attribute("width") = width;
  svg.append_attribute("height") = height;
  svg.append_child("use").append_attribute("href") = std::string(name).c_str();
  WriteSvgPicture(compiler, asset, ToXmlText(svg), where);
}

}  // namespace Content
