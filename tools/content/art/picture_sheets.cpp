/*
 * Turns sheets of SVG drawings into built-in PNG pictures in two stages. A first job reads and
 * parses a sheet, then adds one job for each picture in it. That second job composes the drawing,
 * writes it and, if the picture has slice borders, writes them to a side file next to it.
 */
#include "content/art/picture_sheets.h"

#include <fmt/core.h>

#include <memory>

#include "content/core/files.h"
#include "content/core/source_text.h"
#include "content/media/pictures.h"

namespace Content {
namespace {

/// The text of the side file for the borders that `slice` gives.
std::string SliceFile(std::string_view slice, const Drawing& drawing, const SourceLocation& where) {
  std::vector<double> borders;
  for (const std::string& word : SplitWords(slice)) borders.push_back(ParseNumber(word, where));
  // The braces make a copy of the border, since assign must not be given a reference into the
  // vector it overwrites.
  if (borders.size() == 1) borders.assign(4, double{borders.front()});
  if (borders.size() != 4) throw SourceError(where, "data-slice takes one border or four");
  // The order is left, top, right, bottom, so 0 and 2 share the width and 1 and 3 the height.
  // Borders of 16 and 16 on a width of 32 are refused, as no column would be left between them.
  if (borders[0] + borders[2] >= drawing.width || borders[1] + borders[3] >= drawing.height) {
    throw SourceError(where, "the borders leave no middle to stretch");
  }
  return fmt::format("{} {} {} {}\n", borders[0], borders[1], borders[2], borders[3]);
}

void WriteSheetPicture(Compiler& compiler, const XmlSource& sheet, pugi::xml_node picture) {
  const SourceLocation where = sheet.LocationOf(picture);
  const std::string_view folder = sheet.Root().attribute("data-folder").value();
  const std::string_view name = picture.attribute("id").value();
  if (folder.empty()) throw SourceError(sheet.LocationOf(sheet.Root()), "data-folder is missing");
  if (name.empty()) throw SourceError(where, "a picture needs an id");

  const Asset asset = Asset::Builtin(fmt::format("{}/{}.png", folder, name));
  const Drawing drawing = ComposeDrawing(sheet, picture, compiler.library);
  WritePicture(compiler, asset, drawing);
  if (const pugi::xml_attribute slice = picture.attribute("data-slice")) {
    compiler.output.WriteSideFile(asset, ".slice", SliceFile(slice.value(), drawing, where));
  }
}

void AddSheet(Compiler& compiler, const std::filesystem::path& path) {
  // A node is only a handle into its parsed document, so every picture job holds a share of the
  // sheet and the last one frees it.
  const auto sheet = std::make_shared<const XmlSource>(ReadFile(path), SourceLocation{path});
  for (pugi::xml_node picture : sheet->Root().children("svg")) {
    compiler.jobs.Add(sheet->LocationOf(picture), [&compiler, sheet, picture] {
      WriteSheetPicture(compiler, *sheet, picture);
    });
  }
}

}  // namespace

void AddPictureSheets(Compiler& compiler) {
  for (const std::filesystem::path& path : ListFiles(compiler.sources / "art", ".svg")) {
    compiler.jobs.Add({path}, [&compiler, path] { AddSheet(compiler, path); });
  }
}

}  // namespace Content
