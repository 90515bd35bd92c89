/*
 * Parses the file on demand and keeps only a weak reference, so the callers' handles decide how
 * long the document lives.
 */
#include "resources/xml_resource.h"

#include "resources/resource_file.h"

namespace Quendry {

XmlDocument XmlResource::Document() const {
  XmlDocument document = _ref.Lock();
  if (!document) {
    document = File()->GetXml(*this);
    _ref = document;
  }
  return document;
}

}  // namespace Quendry
