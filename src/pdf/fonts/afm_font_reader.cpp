/*
 * Reads a standard font's metrics text, line by line, into a `PdfFontDefinition`. The text comes
 * from the caller or, through the loader that the program has set, from a resource. Lines between
 * the character metrics markers that start with "C" fill the width table, indexed by UTF-16 unit;
 * the remaining lines go to a lookup of font-wide keys, which ignores those it does not know.
 * Missing or unreadable values end the reading with `PdfBadFontFileException`.
 */
#include "pdf/fonts/afm_font_reader.h"

#include <map>

#include "base/strings.h"
#include "pdf/exceptions.h"
#include "pdf/fonts/glyph_converter.h"

namespace Quillet {
namespace {

using namespace Base;
using Definition = PdfFontDefinition;

// One loader shared by all readers, empty until `SetResourceLoader` assigns through this
// reference. Being local, it is created on first use and does not depend on the order in which
// globals are initialized.
AfmFontReader::ResourceLoader& Loader() {
  static AfmFontReader::ResourceLoader loader;
  return loader;
}

template <class T>
T Required(std::optional<T> value) {
  if (!value) throw PdfBadFontFileException();
  return *value;
}

/// A key and its values. Every single blank or tab separates, so a token may be empty.
class Tokens {
 public:
  explicit Tokens(std::string_view text) : _tokens(Split(Replace(text, "\t", " "), ' ')) {}

  // Relies on the split giving at least one token, even for an empty line.
  const std::string& Key() const { return _tokens.front(); }
  const std::string& Text(size_t index = 1) const {
    if (index >= _tokens.size()) throw PdfBadFontFileException();
    return _tokens[index];
  }
  int Number(size_t index = 1) const { return Required(ParseInt(Text(index))); }

 private:
  std::vector<std::string> _tokens;
};

void ReadFontWideKey(const Tokens& line, Definition& font) {
  // Pointers to members tie each key to its field, so a further text or number key needs only a
  // row here.
  static const std::map<std::string, std::string Definition::*> kTexts = {
      {"FontName", &Definition::FontName},         {"FullName", &Definition::FullFontName},
      {"FamilyName", &Definition::FamilyName},     {"Weight", &Definition::FontWeight},
      {"CharacterSet", &Definition::CharacterSet}, {"EncodingScheme", &Definition::EncodingScheme}};
  static const std::map<std::string, int Definition::*> kNumbers = {
      {"ItalicAngle", &Definition::ItalicAngle},
      {"UnderlinePosition", &Definition::UnderlinePosition},
      {"UnderlineThickness", &Definition::UnderlineThickness},
      {"CapHeight", &Definition::CapHeight},
      {"Ascender", &Definition::Ascender},
      {"Descender", &Definition::Descender},
      {"StdHW", &Definition::StdHw},
      {"StdVW", &Definition::StdVw}};

  if (kTexts.contains(line.Key())) {
    font.*kTexts.at(line.Key()) = Trim(line.Text());
  } else if (kNumbers.contains(line.Key())) {
    font.*kNumbers.at(line.Key()) = line.Number();
  } else if (line.Key() == "IsFixedPitch") {
    font.IsFixedPitch = Required(ParseBool(line.Text()));
  } else if (line.Key() == "FontBBox") {
    // The order is left, bottom, right, top. "FontBBox -23 -250 715 805" gives a height of 1055 /
    // 1000, which rounds to a `FontHeight` of 1.
    font.SetFontBBox({line.Number(1), line.Number(2), line.Number(3), line.Number(4)});
  }
}

}  // namespace

void AfmFontReader::SetResourceLoader(ResourceLoader loader) {
  Loader() = std::move(loader);
}

AfmFontReader::AfmFontReader(const std::string& fontReference) : FontReader(fontReference) {
  const std::string path = "PdfFonts/" + fontReference + ".afm";
  // An empty `std::function` throws when called, so it is tested first. Without a loader the
  // outcome is the same as for a resource that is not there.
  std::optional<std::string> text = Loader() ? Loader()(path) : std::nullopt;
  if (!text) throw PdfGenericIoException("There is no resource " + path);
  _text = std::move(*text);
}

PdfCharacterMetric AfmFontReader::GetCharacterMetric(std::string_view line) {
  std::optional<std::string> name;
  int width = 0;
  for (const std::string& text : Split(line, ';')) {
    // Trimming matters: in "C 32 ; WX 600 ; N space ;" the second piece starts with a blank, which
    // would otherwise make its key empty.
    const Tokens piece(Trim(text));
    // The code is parsed only to reject a malformed line. The character's place comes from its
    // glyph name, not from this number.
    if (piece.Key() == "C") piece.Number();
    if (piece.Key() == "WX") width = piece.Number();
    if (piece.Key() == "N") name = piece.Text();
  }
  // A line without a name is refused, while one without "WX" gets the width 0.
  return {Required(name), GlyphConverter::UnicodeFromGlyph(Required(name)), width};
}

PdfFontDefinition AfmFontReader::GetFontDefinition() {
  Definition font;
  bool inCharMetrics = false;
  // A leading byte order mark would otherwise become part of the first line's key.
  for (const std::string& text : SplitLines(TrimStart(_text, "\uFEFF"))) {
    const Tokens line(text);
    if (line.Key() == "StartCharMetrics" || line.Key() == "EndCharMetrics") {
      inCharMetrics = line.Key() == "StartCharMetrics";
    } else if (line.Key() == "C" && inCharMetrics) {
      const PdfCharacterMetric metric = GetCharacterMetric(text);
      // Names unknown to the glyph table all have index 0, so they overwrite one another in entry
      // 0 and leave real characters untouched.
      font.FontMetrics.at(metric.CharIndex).CharacterWidth = metric.CharWidth;
    } else {
      ReadFontWideKey(line, font);
    }
  }
  return font;
}

}  // namespace Quillet
