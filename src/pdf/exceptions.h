/*
 * Gives each failure a message and an optional stored cause that a handler can inspect or rethrow.
 * A handler for `PdfException` also catches the types derived from it, but not
 * `PdfGenericIoException`. Code that opens fonts therefore needs a second handler, or one for
 * `ChainedException`.
 */
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Quillet {

/// A failure with a message and, optionally, the failure that caused it.
class ChainedException : public std::runtime_error {
 public:
  // Inside a catch block, `std::current_exception()` supplies `inner`; outside one it would be
  // null, the same as leaving it out.
  explicit ChainedException(const std::string& message, std::exception_ptr inner = nullptr)
      : std::runtime_error(message), _inner(std::move(inner)) {}

  // Null when there is no cause, so test it before `std::rethrow_exception`, which must not be
  // given null. The reference lasts only as long as this exception.
  const std::exception_ptr& InnerException() const { return _inner; }

 private:
  std::exception_ptr _inner;
};

/// A font's source could not be opened. Not a `PdfException`.
struct PdfGenericIoException : ChainedException {
  using ChainedException::ChainedException;
};

struct PdfException : ChainedException {
  using ChainedException::ChainedException;
};

struct PdfBufferErrorException : PdfException {
  using PdfException::PdfException;
};

struct PdfWritingErrorException : PdfException {
  using PdfException::PdfException;
};

struct PdfImageIoException : PdfException {
  using PdfException::PdfException;
};

struct PdfImageNotFoundException : PdfException {
  using PdfException::PdfException;
};

// The constructor takes no cause, so `InnerException()` is null here, as in the other types with a
// fixed message.
struct PdfBadColumnIndexException : PdfException {
  PdfBadColumnIndexException() : PdfException("The columnd index does not exist") {}
};

struct PdfBadRowIndexException : PdfException {
  PdfBadRowIndexException() : PdfException("The row index does not exist") {}
};

struct PdfBadRowHeightException : PdfException {
  PdfBadRowHeightException() : PdfException("The height of the row exceed the maximum height") {}
};

struct PdfBadFontFileException : PdfException {
  PdfBadFontFileException() : PdfException("The font file is bad formatted") {}
};

struct PdfCmapNotSupportedException : PdfException {
  PdfCmapNotSupportedException() : PdfException("The CMAP of the font file is not supported") {}
};

struct PdfFontNotLoadedException : PdfException {
  PdfFontNotLoadedException()
      : PdfException("The font reference is not found inside the document!") {}
};

struct PdfImageNotLoadedException : PdfException {
  PdfImageNotLoadedException()
      : PdfException("The image reference is not found inside the document!") {}
};

}  // namespace Quillet
