#pragma once

#include <string>
#include <string_view>

#include "base/namespaces.h"

// Malformed input converts to U+FFFD.
namespace Base {

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(char32_t character);

/// The length in UTF-16 units, which is how limits, carets and indexes are counted.
int Utf16Length(std::string_view text);

/// The byte offset of a UTF-16 index. An index inside a surrogate pair gives the pair's start, and
/// one outside the text the nearer end.
size_t Utf16IndexToOffset(std::string_view text, int index);

/// `length` UTF-16 units from `start`, or all the rest when `length` is negative.
std::string Utf16Substring(std::string_view text, int start, int length = -1);

bool IsLetter(char32_t character);
bool IsDigit(char32_t character);
bool IsLetterOrDigit(char32_t character);
bool IsUpper(char32_t character);
bool IsLower(char32_t character);
bool IsWhiteSpace(char32_t character);
bool IsPunctuation(char32_t character);
bool IsSymbol(char32_t character);
bool IsControl(char32_t character);
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);

}  // namespace Base
