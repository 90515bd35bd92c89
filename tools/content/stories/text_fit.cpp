/*
 * Measures words by shaping them with HarfBuzz and fills lines with them one by one. Each word is
 * measured alone, together with the space after it, so the width of a text is the sum of its words
 * and agrees with the line count. Words on cards are replaced by boxes of a fixed width before the
 * lines are counted.
 */
#include "content/stories/text_fit.h"

#include <fmt/core.h>
#include <hb.h>

#include <span>

#include "content/core/source_text.h"

namespace Content {
namespace {

constexpr int FontSize = 20;
// HarfBuzz positions are whole numbers, so the font is scaled up by this to keep fractions of a
// unit.
constexpr int StepsPerUnit = 1024;
constexpr double WordPadding = 2;

int CountLinesOf(const std::vector<double>& widths, double lineWidth) {
  int lines = 1;
  double x = 0;
  for (double width : widths) {
    // A word that fills the line exactly still fits: widths 40, 60 and 10 in a line of 100 take
    // two lines. No words at all count as one line.
    if (x + width > lineWidth) {
      ++lines;
      x = 0;
    }
    x += width;
  }
  return lines;
}

}  // namespace

TextFit::TextFit(const std::filesystem::path& fontFile) {
  const std::shared_ptr<hb_blob_t> bytes(hb_blob_create_from_file_or_fail(fontFile.c_str()),
                                         hb_blob_destroy);
  if (!bytes) throw SourceError({fontFile}, "the font is not installed");
  const std::shared_ptr<hb_face_t> face(hb_face_create(bytes.get(), 0), hb_face_destroy);
  // The font keeps its own reference to the face, and the face to the bytes, so the local pointers
  // may go.
  _font.reset(hb_font_create(face.get()), hb_font_destroy);
  hb_font_set_scale(_font.get(), FontSize * StepsPerUnit, FontSize * StepsPerUnit);
  // Jobs share this font, so nothing may change it from here on.
  hb_font_make_immutable(_font.get());
}

double TextFit::Advance(std::string_view text) const {
  const std::shared_ptr<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
  // The length is passed because a string view need not end in a zero.
  hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(_font.get(), buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_position_t* glyphs = hb_buffer_get_glyph_positions(buffer.get(), &count);
  double advance = 0;
  for (const hb_glyph_position_t& glyph : std::span(glyphs, count)) advance += glyph.x_advance;
  // The advances are summed in scaled steps and brought back to layout units only here.
  return advance / StepsPerUnit;
}

double TextFit::WordWidth(std::string_view word) const {
  return Advance(std::string(word) + ' ') + WordPadding;
}

double TextFit::Width(std::string_view text) const {
  double width = 0;
  for (const std::string& word : SplitWords(text)) width += WordWidth(word);
  return width;
}

int TextFit::CountLines(std::string_view text, double width) const {
  std::vector<double> widths;
  for (const std::string& word : SplitWords(text)) widths.push_back(WordWidth(word));
  return CountLinesOf(widths, width);
}

int TextFit::CountLinesWithCards(const Passage& sentence, double cardWidth, double width) const {
  std::vector<double> widths;
  bool previousOnCard = false;
  for (const Word& word : sentence.Words()) {
    if (!word.onCard) {
      widths.push_back(WordWidth(word.shown));
    } else if (!previousOnCard) {
      widths.push_back(cardWidth);
    }
    previousOnCard = word.onCard;
  }
  return CountLinesOf(widths, width);
}

void TextFit::Require(const Passage& passage, int lines, double width,
                      std::string_view place) const {
  const int taken = CountLines(passage.Text(), width);
  if (taken <= lines) return;
  throw SourceError(passage.where, fmt::format("this takes {} lines, and {} has room for {}", taken,
                                               place, lines));
}

}  // namespace Content
