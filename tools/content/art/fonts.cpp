/*
 * Builds the font assets in three jobs: text faces copied from installed fonts, the pictures of
 * the emoji font with their index, and the PDF font metrics. The emoji job adds a further job for
 * each picture while it runs, so the pictures can be made independently of the index that names
 * them.
 */
#include "content/art/fonts.h"

#include <fmt/core.h>

#include <regex>

#include "content/core/files.h"
#include "content/core/source_text.h"
#include "content/media/pictures.h"

namespace Content {
namespace {

constexpr std::string_view InstalledFonts = "/usr/share/fonts/truetype";
constexpr std::string_view InstalledMetrics = "/usr/share/matplotlib/mpl-data/fonts/pdfcorefonts";
constexpr int EmojiSize = 48;

void WriteFace(Compiler& compiler, const SourceLine& line) {
  const std::vector<std::string> cells = Split(line.text, '|');
  if (cells.size() != 2) throw SourceError(line.where, "expected \"asset path | installed font\"");
  const std::filesystem::path installed = std::filesystem::path(InstalledFonts) / cells[1];
  const std::optional<std::string> font = TryReadFile(installed);
  if (!font) throw SourceError(line.where, installed.string() + " is not installed");
  compiler.output.Write(Asset::Builtin(cells[0]), *font);
}

void AddEmojiFont(Compiler& compiler, const std::filesystem::path& table) {
  std::string pictureFiles;
  int count = 0;
  for (const SourceLine& line : ReadTable(table)) {
    // Numbers follow the order of the table, from "Emoji/00.png", so moving a row renames the
    // pictures after it. The index is filled here and not in the jobs, which keeps its order
    // independent of when they finish.
    const std::string file = fmt::format("Emoji/{:02}.png", count++);
    pictureFiles += file + "\n";
    // The line and file name are captured by value because the job may run after this loop has
    // moved on.
    compiler.jobs.Add(line.where, [&compiler, line, file] {
      WriteLibraryPicture(compiler, Asset::Builtin("Embedded/" + file), line.text, EmojiSize,
                          EmojiSize, line.where);
    });
  }
  compiler.output.Write(Asset::Builtin("Embedded/emoji.fontsettings"), pictureFiles);
}

/// The metrics of the twelve standard PDF fonts, without the kerning pairs, which nothing reads.
void WritePdfMetrics(Compiler& compiler) {
  const std::regex textFont("(Courier|Helvetica|Times).*");
  // Drops the decimals without rounding: "ItalicAngle -15.5" becomes "ItalicAngle -15".
  const std::regex fractionalAngle(R"((ItalicAngle -?\d+)\.\d+)");
  for (const std::filesystem::path& file : ListFiles(InstalledMetrics, ".afm")) {
    if (!std::regex_match(file.stem().string(), textFont)) continue;
    const std::string metrics = ReadFile(file);
    // Everything from the kerning section to the end of the file goes. If there is no such
    // section, find gives npos and the whole text is kept.
    const std::string kept = metrics.substr(0, metrics.find("StartKernData"));
    compiler.output.Write(Asset::Builtin("PdfFonts/" + file.filename().string() + ".bytes"),
                          std::regex_replace(kept, fractionalAngle, "$1"));
  }
}

}  // namespace

void AddFonts(Compiler& compiler) {
  const std::filesystem::path faces = compiler.sources / "fonts/faces.txt";
  compiler.jobs.Add({faces}, [&compiler, faces] {
    for (const SourceLine& line : ReadTable(faces)) WriteFace(compiler, line);
  });
  compiler.jobs.Add({InstalledMetrics}, [&compiler] { WritePdfMetrics(compiler); });
  const std::filesystem::path emoji = compiler.sources / "fonts/emoji.txt";
  compiler.jobs.Add({emoji}, [&compiler, emoji] { AddEmojiFont(compiler, emoji); });
}

}  // namespace Content
