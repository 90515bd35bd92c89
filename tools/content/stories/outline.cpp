/*
 * Reads indented text into a tree of lines and offers strict ways to query it. Each line is split
 * into label, arguments and text, then attached to the most recent line one level above it. The
 * query functions throw at the location of the line at fault, so callers can ask for what they
 * need without checks of their own. They build on one another: One uses Exactly, which uses All.
 */
#include "content/stories/outline.h"

#include <fmt/core.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "content/core/files.h"
#include "content/core/source_text.h"

namespace Content {
namespace {

constexpr size_t IndentWidth = 2;

// "word run ran: to move fast" gives the label "word", the arguments "run" and "ran", and the rest
// as text. A label starts with a lower-case letter at the very beginning, so "Remember: be kind"
// stays plain text.
Outline ParseLine(const std::string& text, const SourceLocation& where) {
  static const std::regex heading(R"(([a-z]\w*)((?: [\w'-]+)*):)");
  Outline line;
  line.where = where;
  std::smatch match;
  if (std::regex_search(text, match, heading, std::regex_constants::match_continuous)) {
    line.label = match[1];
    line.arguments = SplitWords(match.str(2));
    line.text = Trim(match.suffix().str());
  } else {
    line.text = text;
  }
  return line;
}

/// The line that one with this indentation belongs under.
Outline& ParentAt(Outline& root, size_t indentation, const SourceLocation& where) {
  // Each two blanks lead one level down, to the last child so far. Four blanks reach the last
  // child of the last child.
  Outline* parent = &root;
  for (; indentation >= IndentWidth && !parent->children.empty(); indentation -= IndentWidth) {
    parent = &parent->children.back();
  }
  // Something is left over when the indentation is odd or deeper than the tree: three blanks leave
  // one. Plain text cannot have children; the root has no label either, but is exempt.
  if (indentation != 0 || (parent != &root && parent->label.empty())) {
    throw SourceError(where, "indent a line two blanks further than the label it belongs to");
  }
  return *parent;
}

}  // namespace

// The pointers lead into `children`, so they hold only while this outline exists and its children
// stay unchanged.
std::vector<const Outline*> Outline::All(std::string_view childLabel) const {
  std::vector<const Outline*> found;
  for (const Outline& child : children) {
    if (child.label == childLabel) found.push_back(&child);
  }
  return found;
}

std::vector<const Outline*> Outline::Exactly(size_t count, std::string_view childLabel) const {
  std::vector<const Outline*> found = All(childLabel);
  if (found.size() != count) {
    // With too many, the first surplus child is blamed; with too few, this line.
    throw SourceError(found.size() > count ? found[count]->where : where,
                      fmt::format("expected {} \"{}\", found {}", count, childLabel, found.size()));
  }
  return found;
}

const Outline& Outline::One(std::string_view childLabel) const {
  return *Exactly(1, childLabel).front();
}

const Outline* Outline::Optional(std::string_view childLabel) const {
  // A label that occurs twice is not optional but an error, which One() throws.
  return All(childLabel).empty() ? nullptr : &One(childLabel);
}

const std::string& Outline::Argument() const {
  if (arguments.size() != 1) {
    throw SourceError(where, fmt::format("expected one word between \"{}\" and the colon", label));
  }
  return arguments.front();
}

void Outline::Allow(std::initializer_list<std::string_view> childLabels) const {
  for (const Outline& child : children) {
    if (std::ranges::find(childLabels, child.label) != childLabels.end()) continue;
    const std::string what = child.label.empty() ? "plain text" : '"' + child.label + '"';
    throw SourceError(child.where, what + " does not belong here");
  }
}

Outline ParseOutline(std::string_view source, const std::filesystem::path& file) {
  Outline root;
  root.where = {file, 0};
  std::istringstream lines{std::string(source)};
  SourceLocation where = root.where;
  for (std::string line; std::getline(lines, line);) {
    ++where.line;
    const std::string text(Trim(line));
    if (text.empty() || text.starts_with('#')) continue;
    // The indentation is measured on the untrimmed line. The parent is searched afresh from the
    // root each time, since adding children can move their siblings in memory.
    ParentAt(root, line.find_first_not_of(' '), where).children.push_back(ParseLine(text, where));
  }
  return root;
}

Outline ReadOutline(const std::filesystem::path& file) {
  return ParseOutline(ReadFile(file), file);
}

}  // namespace Content
