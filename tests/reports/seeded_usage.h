#pragma once

#include <vector>

#include "base/xml.h"
#include "frame/logs/usage.h"
#include "frame/utils/file_path.h"

namespace Testing {

/// Writes a month of the usage log.
inline void SeedUsage(int year, int month, const std::vector<Quendry::UsageData>& records) {
  using namespace Quendry;
  const XmlDocument document = Xml::NewDocument();
  pugi::xml_node root = document->append_child("Usage");
  for (const UsageData& record : records) record.Write(root.append_child(UsageData::ElementName));
  Xml::Save(FilePath::GetPath(Usage::UsageFolder, Usage::GetFilename(year, month), true),
            *document);
}

}  // namespace Testing
