#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "pdf/object_text.h"

// The objects that hold a file together, and the writer that frames all objects.
namespace Quillet {

inline constexpr int ObjectIdHeader = 1;
inline constexpr int ObjectIdInfo = 2;
inline constexpr int ObjectIdOutlines = 3;

/// The document's catalog.
struct PdfHeader {
  std::string GetText() const;

  bool OpenBookmark = false;
  int PageTreeId = 0;
};

struct PdfInfo {
  /// Dated today.
  std::string GetText() const;

  std::string Title;
  std::string Author;
};

struct PdfPageTree {
  std::string GetText() const;

  int ObjectId = 0;
  std::vector<int> PageIds;
};

/// The cross-reference table, the trailer and the end marker.
struct PdfTrailer {
  std::string GetText() const;

  std::vector<int64_t> ObjectOffsets;
  int64_t XrefOffset = 0;
};

/// Writes a file in one pass. Objects must come in the order of their numbers. Each UTF-16 unit of
/// a text that lies outside ASCII is written as "?". A stream that fails while an object is written
/// gives `PdfBufferErrorException`, and at the final flush `PdfWritingErrorException`; either holds
/// the stream's own failure when it threw one.
class ObjectWriter {
 public:
  explicit ObjectWriter(std::ostream& out);

  void Write(std::string_view objectText);
  /// An object whose dictionary is followed by a binary stream.
  void Write(std::string_view dictionary, std::string_view bytes);
  void Finish();

 private:
  void WriteToBuffer(std::string_view bytes);

  std::ostream& _out;
  int64_t _written = 0;
  PdfTrailer _trailer;
};

}  // namespace Quillet
