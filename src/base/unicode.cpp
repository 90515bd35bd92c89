#include "base/unicode.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace Base {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Decodes the character at `offset` and moves past it.
char32_t NextCharacter(std::string_view text, size_t& offset) {
  UChar32 character = 0;
  U8_NEXT_OR_FFFD(text.data(), offset, text.size(), character);
  return character;
}

void AppendUtf8(std::string& text, char32_t character) {
  if (character > 0x10FFFF || U_IS_SURROGATE(character)) character = kReplacement;
  char bytes[U8_MAX_LENGTH];
  size_t length = 0;
  U8_APPEND_UNSAFE(bytes, length, character);
  text.append(bytes, length);
}

bool InCategory(char32_t character, uint32_t mask) {
  return (U_GET_GC_MASK(static_cast<UChar32>(character)) & mask) != 0;
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (size_t offset = 0; offset < text.size();) {
    const char32_t character = NextCharacter(text, offset);
    if (U16_LENGTH(character) == 1) {
      units += static_cast<char16_t>(character);
    } else {
      units += {U16_LEAD(character), U16_TRAIL(character)};
    }
  }
  return units;
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string characters;
  for (size_t offset = 0; offset < text.size();) characters += NextCharacter(text, offset);
  return characters;
}

std::string ToUtf8(std::u16string_view text) {
  std::string bytes;
  for (size_t index = 0; index < text.size();) {
    UChar32 character = 0;
    U16_NEXT(text.data(), index, text.size(), character);
    AppendUtf8(bytes, character);
  }
  return bytes;
}

std::string ToUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t character : text) AppendUtf8(bytes, character);
  return bytes;
}

std::string ToUtf8(char32_t character) {
  return ToUtf8(std::u32string_view(&character, 1));
}

int Utf16Length(std::string_view text) {
  int length = 0;
  for (size_t offset = 0; offset < text.size();) length += U16_LENGTH(NextCharacter(text, offset));
  return length;
}

size_t Utf16IndexToOffset(std::string_view text, int index) {
  size_t offset = 0;
  while (offset < text.size() && index > 0) {
    size_t next = offset;
    index -= U16_LENGTH(NextCharacter(text, next));
    if (index >= 0) offset = next;
  }
  return offset;
}

std::string Utf16Substring(std::string_view text, int start, int length) {
  text.remove_prefix(Utf16IndexToOffset(text, start));
  return std::string(length < 0 ? text : text.substr(0, Utf16IndexToOffset(text, length)));
}

bool IsLetter(char32_t character) {
  return InCategory(character, U_GC_L_MASK);
}

bool IsDigit(char32_t character) {
  return InCategory(character, U_GC_ND_MASK);
}

bool IsLetterOrDigit(char32_t character) {
  return IsLetter(character) || IsDigit(character);
}

bool IsUpper(char32_t character) {
  return InCategory(character, U_GC_LU_MASK);
}

bool IsLower(char32_t character) {
  return InCategory(character, U_GC_LL_MASK);
}

bool IsWhiteSpace(char32_t character) {
  return u_isUWhiteSpace(static_cast<UChar32>(character));
}

bool IsPunctuation(char32_t character) {
  return InCategory(character, U_GC_P_MASK);
}

bool IsSymbol(char32_t character) {
  return InCategory(character, U_GC_S_MASK);
}

bool IsControl(char32_t character) {
  return InCategory(character, U_GC_CC_MASK);
}

char32_t ToUpper(char32_t character) {
  return u_toupper(static_cast<UChar32>(character));
}

char32_t ToLower(char32_t character) {
  return u_tolower(static_cast<UChar32>(character));
}

}  // namespace Base
