/*
 * Turns the catalog, the document information, the page tree and the cross-reference table into
 * PDF text, and writes objects to a stream while counting bytes. The writer's constructor emits
 * the version line, each `Write` notes the offset at which its object starts, and `Finish` turns
 * the noted offsets into the table. Since an object's number is implied by its place in that list,
 * a skipped or swapped object would make references point at the wrong one. `Finish` comes last,
 * once.
 */
#include "pdf/file_structure.h"

#include <ios>

#include "base/date_time.h"
#include "base/files.h"
#include "base/unicode.h"
#include "pdf/exceptions.h"
#include "pdf/text_adapter.h"

namespace Quillet {
namespace {

// Or-ing the bytes together leaves the top bit set if at least one byte had it, so a single
// comparison at the end is enough. Empty text counts as ASCII.
bool IsAscii(std::string_view text) {
  unsigned char bits = 0;
  for (const unsigned char byte : text) bits |= byte;
  return bits < 0x80;
}

std::string ToAscii(std::string_view text) {
  std::string ascii;
  for (const char16_t unit : ToUtf16(text)) ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
  return ascii;
}

/// Runs one step of writing, which answers whether the stream took it. A stream that refuses or
/// throws an input or output failure gives `Failure`, holding what the stream threw.
template <class Failure, class Step>
void Guarded(const char* message, Step step) {
  // Stays false when the step reports refusal without throwing, which leads to the `Failure`
  // without a cause at the end. Other exception types pass through unchanged.
  bool done = false;
  try {
    done = step();
  } catch (const std::ios_base::failure&) {
    throw Failure(message, std::current_exception());
  } catch (const Base::FileError&) {
    throw Failure(message, std::current_exception());
  }
  if (!done) throw Failure(message);
}

}  // namespace

std::string PdfHeader::GetText() const {
  Lines object = Lines::Dictionary(ObjectIdHeader);
  object.Add("/Type /Catalog").Add("/Version /1.4").Add("/Pages {} 0 R", PageTreeId);
  object.Add("/Outlines {} 0 R", ObjectIdOutlines);
  if (OpenBookmark) object.Add("/PageMode /UseOutlines");
  return object.EndObject();
}

std::string PdfInfo::GetText() const {
  return Lines::Dictionary(ObjectIdInfo)
      .Add("/Title ({})", TextAdapter::CheckText(Title))
      .Add("/Author ({})", TextAdapter::CheckText(Author))
      .Add("/Creator (QuendryQuillet_2.1)")
      .Add("/CreationDate ({})", DateTime::Now().ToString("yyyyMMdd"))
      .EndObject();
}

std::string PdfPageTree::GetText() const {
  Lines object = Lines::Dictionary(ObjectId);
  object.Add("/Type /Pages").Add("/Count {}", PageIds.size()).Append("/Kids [");
  // Each reference ends in a blank, so the ids 4 and 6 give "/Kids [4 0 R 6 0 R ]".
  for (const int id : PageIds) object.Append(fmt::format("{} 0 R ", id));
  return object.Add("]").EndObject();
}

std::string PdfTrailer::GetText() const {
  // The table also holds entry 0, the head of the free list, which has no offset of its own. Five
  // objects thus give "0 6" and "/Size 6".
  const size_t size = ObjectOffsets.size() + 1;
  Lines text;
  text.Add("xref").Add("0 {}", size).Add("0000000000 65535 f");
  // Offsets are padded to ten digits because the entries of the table have a fixed width: 17
  // becomes "0000000017".
  for (const int64_t offset : ObjectOffsets) text.Add("{:010} 00000 n", offset);
  text.Add("trailer").Add("<<").Add("/Size {}", size);
  text.Add("/Root {} 0 R", ObjectIdHeader).Add("/Info {} 0 R", ObjectIdInfo).Add(">>");
  return text.Add("startxref").Add("{}", XrefOffset).Append("%%EOF").Take();
}

ObjectWriter::ObjectWriter(std::ostream& out) : _out(out) {
  WriteToBuffer("%PDF-1.5\r\n");
}

void ObjectWriter::Write(std::string_view objectText) {
  // Must precede the writing, while `_written` is still the object's first byte. The version line
  // takes 10 bytes, so the first object is noted at 10.
  _trailer.ObjectOffsets.push_back(_written);
  if (IsAscii(objectText)) {
    WriteToBuffer(objectText);
  } else {
    WriteToBuffer(ToAscii(objectText));
  }
}

void ObjectWriter::Write(std::string_view dictionary, std::string_view bytes) {
  // Notes the offset for the whole object. The dictionary text must leave the object open, because
  // the closing "endobj" follows the stream here. The bytes themselves skip the ASCII conversion,
  // which would destroy binary data.
  Write(dictionary);
  WriteToBuffer("stream\r\n");
  WriteToBuffer(bytes);
  WriteToBuffer("\r\nendstream\r\nendobj\r\n");
}

void ObjectWriter::Finish() {
  // Taken before the trailer text is written, since "startxref" must give the place where "xref"
  // begins.
  _trailer.XrefOffset = _written;
  WriteToBuffer(_trailer.GetText());
  Guarded<PdfWritingErrorException>("Errore nella scrittura del PDF",
                                    [&] { return static_cast<bool>(_out.flush()); });
}

void ObjectWriter::WriteToBuffer(std::string_view bytes) {
  Guarded<PdfBufferErrorException>("Errore nella scrittura del Buffer", [&] {
    return static_cast<bool>(_out.write(bytes.data(), std::ssize(bytes)));
  });
  // Counts the bytes really sent, after any conversion to "?", so later offsets stay right. A
  // failed write throws before this line.
  _written += std::ssize(bytes);
}

}  // namespace Quillet
