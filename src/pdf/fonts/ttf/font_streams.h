#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quillet {

/// Reads the numbers and texts of a font file, high byte first unless a name lacks "Be". It only
/// looks at the bytes, which must outlive it. Going past their end throws
/// `PdfBadFontFileException`.
class AdvancedFileStream {
 public:
  explicit AdvancedFileStream(std::string_view bytes) : _bytes(bytes) {}

  std::string_view Bytes() const { return _bytes; }
  /// A stream over a part of this one.
  AdvancedFileStream Slice(size_t offset, size_t length) const;

  AdvancedFileStream& SetPosition(size_t offset);
  AdvancedFileStream& SkipBytes(size_t length) { return SetPosition(_position + length); }

  int ReadSingleByte() { return static_cast<unsigned char>(ReadByteArray(1).front()); }
  int16_t ReadShortBe() { return static_cast<int16_t>(ReadUShortBe()); }
  int ReadUShortBe();
  uint32_t ReadULongBe();
  /// Both read sixteen bits.
  int ReadInt();
  int ReadIntBe() { return ReadUShortBe(); }

  std::string_view ReadByteArray(size_t length);
  /// UTF-16 with the two bytes of each unit swapped.
  std::string ReadByteArrayBe(size_t length);
  /// From Latin-1 and from UTF-16, to UTF-8.
  std::string ReadString(size_t length);
  std::string ReadUnicodeString(size_t length);

 private:
  std::string_view _bytes;
  size_t _position = 0;
};

/// Builds a font file in memory. The counterpart of `AdvancedFileStream`.
class AdvancedMemoryStream {
 public:
  const std::string& Bytes() const { return _bytes; }

  /// Each writes the low sixteen bits.
  void WriteUShortBe(size_t value);
  void WriteShortBe(int value) { WriteUShortBe(static_cast<uint16_t>(value)); }
  void WriteIntBe(size_t value) { WriteUShortBe(value); }
  void WriteInt(size_t value);

  void WriteULongBe(size_t value);

  void WriteByteArray(std::string_view bytes) { _bytes += bytes; }
  void WriteByteArrayBe(std::string_view bytes);
  /// In Windows code page 1252. Throws `std::invalid_argument` for a character outside it.
  void WriteString(std::string_view text);
  /// In UTF-16, low byte first.
  void WriteUnicodeString(std::string_view text);

 private:
  std::string _bytes;
};

}  // namespace Quillet
