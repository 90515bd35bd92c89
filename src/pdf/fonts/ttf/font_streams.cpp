/*
 * Reads and writes the numbers, byte runs and texts that font tables consist of. Every read ends
 * in ReadByteArray, which checks the bounds and moves the position, so the other readers need no
 * checks of their own for the end. Writers append to one growing string.
 */
#include "pdf/fonts/ttf/font_streams.h"

#include "base/unicode.h"
#include "pdf/exceptions.h"
#include "pdf/fonts/win_ansi.h"

namespace Quillet {

// The offset counts from the start of the bytes, not from the current position, which stays as it
// is. Positions in the new stream start at 0 again.
AdvancedFileStream AdvancedFileStream::Slice(size_t offset, size_t length) const {
  return AdvancedFileStream(AdvancedFileStream(_bytes).SetPosition(offset).ReadByteArray(length));
}

AdvancedFileStream& AdvancedFileStream::SetPosition(size_t offset) {
  // A position just past the last byte is allowed; only a read from there fails.
  if (offset > _bytes.size()) throw PdfBadFontFileException();
  _position = offset;
  return *this;
}

std::string_view AdvancedFileStream::ReadByteArray(size_t length) {
  // The position never exceeds the size, so the subtraction can't wrap, whereas adding a huge
  // length to the position could.
  if (length > _bytes.size() - _position) throw PdfBadFontFileException();
  _position += length;
  return _bytes.substr(_position - length, length);
}

int AdvancedFileStream::ReadUShortBe() {
  // The high byte has its own statement because C++ doesn't fix the order in which the operands of
  // `|` are evaluated.
  const int high = ReadSingleByte();
  return high << 8 | ReadSingleByte();
}

uint32_t AdvancedFileStream::ReadULongBe() {
  const uint32_t high = ReadUShortBe();
  return high << 16 | ReadUShortBe();
}

int AdvancedFileStream::ReadInt() {
  const int low = ReadSingleByte();
  return ReadSingleByte() << 8 | low;
}

std::string AdvancedFileStream::ReadByteArrayBe(size_t length) {
  AdvancedMemoryStream swapped;
  swapped.WriteByteArrayBe(ReadByteArray(length));
  return swapped.Bytes();
}

std::string AdvancedFileStream::ReadString(size_t length) {
  std::u16string units;
  // The loop variable is unsigned so that bytes from 0x80 up keep their value as Latin-1
  // characters instead of turning negative.
  for (const unsigned char byte : ReadByteArray(length)) units += byte;
  return Base::ToUtf8(units);
}

std::string AdvancedFileStream::ReadUnicodeString(size_t length) {
  if (length % 2 != 0) throw PdfBadFontFileException();
  std::u16string units;
  while (units.size() < length / 2) units += static_cast<char16_t>(ReadUShortBe());
  return Base::ToUtf8(units);
}

void AdvancedMemoryStream::WriteUShortBe(size_t value) {
  _bytes += {static_cast<char>(value >> 8), static_cast<char>(value)};
}

void AdvancedMemoryStream::WriteInt(size_t value) {
  _bytes += {static_cast<char>(value), static_cast<char>(value >> 8)};
}

void AdvancedMemoryStream::WriteULongBe(size_t value) {
  WriteUShortBe(value >> 16);
  WriteUShortBe(value);
}

void AdvancedMemoryStream::WriteByteArrayBe(std::string_view bytes) {
  // Works on whole pairs; a single byte left at the end is not written.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) _bytes += {bytes[i + 1], bytes[i]};
}

void AdvancedMemoryStream::WriteString(std::string_view text) {
  for (const char16_t unit : Base::ToUtf16(text)) {
    const std::optional<int> code = WinAnsiCode(unit);
    // The characters before the one that doesn't fit have already been written by then.
    if (!code) throw std::invalid_argument("The text does not fit code page 1252");
    _bytes += static_cast<char>(*code);
  }
}

void AdvancedMemoryStream::WriteUnicodeString(std::string_view text) {
  for (const char16_t unit : Base::ToUtf16(text)) WriteInt(unit);
}

}  // namespace Quillet
