#include "pdf/text_adapter.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/strings.h"
#include "pdf/elements/paragraph_element.h"

namespace Quillet {

int AlignmentOffset(PredefinedAlignment alignment, int room, int width) {
  if (alignment == PredefinedAlignment::Right) return room - width;
  return alignment == PredefinedAlignment::Center ? RoundToInt((room - width) * 0.5) : 0;
}

namespace TextAdapter {
namespace {

/// Gathers words into lines until it has as many as it may.
struct LineBreaker {
  bool IsFull() const { return maxLines >= 1 && std::ssize(lines) >= maxLines; }

  /// False when the lines ran out before the word was placed.
  bool Place(const std::string& word) {
    const int width = font->GetWordWidth(word + " ", fontSize);
    if (pendingWidth + width > parWidth && !pending.empty()) {
      EndLine();
      if (IsFull()) return false;
    }
    if (width > parWidth) {
      CreateNewLine(font->CropWord(word, parWidth, fontSize), parWidth);
    } else {
      pending += word + " ";
      pendingWidth += width;
    }
    return true;
  }

  void EndLine() {
    CreateNewLine(Trim(pending), pending.empty() ? parWidth : pendingWidth);
    pending.clear();
    pendingWidth = 0;
  }

  void CreateNewLine(std::string text, int width) {
    lines.emplace_back(std::move(text), lineHeight, AlignmentOffset(alignment, parWidth, width),
                       font);
  }

  Ref<PdfAbstractFont> font;
  int fontSize;
  int parWidth;
  int maxLines;
  int lineHeight;
  PredefinedAlignment alignment;
  ParagraphLineList lines;
  std::string pending;
  int pendingWidth = 0;
};

}  // namespace

std::string HexFormatter(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string text(2 * bytes.size(), '0');
  char* next = text.data();
  for (const unsigned char byte : bytes) {
    *next++ = kDigits[byte >> 4];
    *next++ = kDigits[byte & 0xF];
  }
  return text;
}

std::string CheckText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const char byte : bytes) {
    if (byte == '\\' || byte == '(' || byte == ')' || byte == '\r') text += '\\';
    text += byte == '\r' ? 'r' : byte;
  }
  return text;
}

std::string CheckName(std::string_view bytes) {
  constexpr std::string_view kDelimiters = "()<>[]{}/%#";
  std::string name;
  for (const char byte : bytes) {
    if (byte > ' ' && byte <= '~' && kDelimiters.find(byte) == std::string_view::npos) {
      name += byte;
    } else if (byte != '\0') {
      name += "#" + HexFormatter({&byte, 1});
    }
  }
  return name;
}

int MaxLines(int parHeight, int lineHeight) {
  return lineHeight > 0 ? std::max(parHeight / lineHeight, 0) : 0;
}

ParagraphLineList FormatParagraph(std::string& text, int fontSize, const Ref<PdfAbstractFont>& font,
                                  int parWidth, int maxLines, int lineHeight,
                                  PredefinedAlignment parAlign) {
  LineBreaker breaker{font, fontSize, parWidth, maxLines, lineHeight, parAlign};
  size_t start = 0;
  while (start <= text.size() && !breaker.IsFull()) {
    const size_t end = std::min(text.find_first_of(" \n", start), text.size());
    const std::string word = font->CleanText(Replace(text.substr(start, end - start), "\r", ""));
    if (!IsBlank(word) && !breaker.Place(word)) break;
    const bool endsParagraph = end == text.size() || text[end] == '\n';
    if (endsParagraph && !breaker.IsFull()) breaker.EndLine();
    start = end + 1;
  }
  text = Trim(text.substr(std::min(start, text.size())));
  return std::move(breaker.lines);
}

}  // namespace TextAdapter
}  // namespace Quillet
