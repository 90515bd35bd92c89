#pragma once

#include <string>
#include <string_view>

#include "base/object.h"

namespace Quendry {

class ResourceFile;

/// Names one asset: in a resource file, on the device, or at an address. A descriptor loads
/// nothing by itself and is shared by all who use it.
class Resource : public Object {
 public:
  /// A descriptor that names nothing.
  void Init() {}

  /// Folders may be separated by "/" or "\", and `filename` may bring folders of its own. Without a
  /// file the path is one on the device. An address is kept as it is.
  void Init(Ref<ResourceFile> file, std::string_view folder, std::string_view filename);

  /// Whether the name begins with "http:", "https:" or "file:".
  static bool IsAddress(std::string_view name);

  /// Null for a file on the device.
  const Ref<ResourceFile>& File() const { return _file; }
  const std::string& Folder() const { return _folder; }
  /// The last part of the path, with its extension.
  const std::string& Filename() const { return _filename; }
  /// The content-bundle key, the path on the device, or the address.
  const std::string& FullPathname() const { return _fullPathname; }
  /// The file name without its extension; empty for an address.
  const std::string& AssetName() const { return _assetName; }
  /// Where the built-in assets hold it; empty for an address.
  const std::string& AssetPath() const { return _assetPath; }

  /// Whether the asset exists.
  virtual bool IsValid() const;

  /// Whether the asset lies in a content bundle, and so can be loaded only by a routine.
  bool IsAddressable() const;

  std::string ToString() const { return _fullPathname; }

 private:
  Ref<ResourceFile> _file;
  std::string _folder;
  std::string _filename;
  std::string _fullPathname;
  std::string _assetName;
  std::string _assetPath;
};

}  // namespace Quendry
