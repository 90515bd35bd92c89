#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "pdf/object_text.h"

namespace Quillet {

class ParagraphLine;
class PdfAbstractFont;
class PdfElement;
class PdfImageReference;
class PdfTableColumn;
class PdfTableRow;

using ElementList = std::vector<Ref<PdfElement>>;
using ParagraphLineList = std::vector<ParagraphLine>;
using RowList = std::vector<Ref<PdfTableRow>>;
using ColumnList = std::vector<Ref<PdfTableColumn>>;

// Numbering, writing and the pages' resources all rely on the one order of these two.
using FontHashtable = OrderedMap<std::string, Ref<PdfAbstractFont>>;
using ImageHashtable = OrderedMap<std::string, Ref<PdfImageReference>>;

/// Something composite, such as a table, that is drawn as plain elements.
class ISeparable {
 public:
  virtual ~ISeparable() = default;
  virtual ElementList GetBasicElements() const = 0;
};

}  // namespace Quillet
