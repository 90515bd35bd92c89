/*
 * Turns the outline of the guide's source into pages that are ready to be painted. Each line is
 * first joined with its continuation lines; from that text come both the markup for the painter
 * and, for a point, the name of the spot it refers to. Labels are checked at each level.
 */
#include "guide/page.h"

#include <regex>

#include "content/stories/outline.h"

namespace Guide {
namespace {

using Content::Outline;

// "Press *OK* now" has the run "OK". An asterisk without a partner matches nothing and stays in
// the text.
const std::regex& BoldRun() {
  static const std::regex run(R"(\*([^*]+)\*)");
  return run;
}

/// The line's text with that of the lines that continue it.
std::string WholeText(const Outline& line) {
  line.Allow({""});
  std::string text = line.text;
  for (const Outline& rest : line.children) text += " " + rest.text;
  return text;
}

// A name given as argument wins. Otherwise the first bold run serves: "Press *Add*, then *OK*"
// points at "Add".
std::string SpotOf(const Outline& point, const std::string& text) {
  if (!point.arguments.empty()) return point.Argument();
  std::smatch caption;
  if (!std::regex_search(text, caption, BoldRun())) {
    throw Content::SourceError(point.where, "a point needs a name or a *caption*");
  }
  return caption[1];
}

Paragraph ReadParagraph(const Outline& line) {
  const std::string text = WholeText(line);
  return {.where = line.where,
          .text = std::regex_replace(text, BoldRun(), "<b>$1</b>"),
          .spot = line.label == "point" ? SpotOf(line, text) : ""};
}

Page ReadPage(const Outline& source) {
  source.Allow({"text", "point", "tip"});
  Page page{.where = source.where,
            .title = source.text,
            .screen = source.Argument(),
            .tip = ReadParagraph(source.One("tip"))};
  // Texts and points keep their order in the source, which is also the order in which points are
  // numbered.
  for (const Outline& line : source.children) {
    if (line.label != "tip") page.paragraphs.push_back(ReadParagraph(line));
  }
  return page;
}

}  // namespace

std::vector<Page> ReadPages(const std::filesystem::path& file) {
  const Outline source = Content::ReadOutline(file);
  source.Allow({"page"});
  std::vector<Page> pages;
  for (const Outline& page : source.children) pages.push_back(ReadPage(page));
  return pages;
}

}  // namespace Guide
