#pragma once

#include "resources/asset_types.h"
#include "resources/resource.h"

namespace Quendry {

class XmlResource : public Resource {
 public:
  /// The parsed file, shared for as long as anybody holds it. A failure is logged, gives null and
  /// is tried again at the next call. Keep the handle while using the document's nodes.
  XmlDocument Document() const;

 private:
  mutable Weak<pugi::xml_document> _ref;
};

}  // namespace Quendry
