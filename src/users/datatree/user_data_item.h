#pragma once

#include <functional>
#include <string>

#include "base/object.h"

namespace Quendry {

class UserDataPath;

/// Names a file or a folder below a root. Its identity is its full path.
class UserDataItem : public Object {
 public:
  using ExistsDelegate = std::function<void(bool exists)>;

  /// `parent` may be empty. Throws `std::invalid_argument` for a name that leads out of it.
  void Init(Ref<UserDataPath> parent, const std::string& name);
  void Init(const std::string& root, const std::string& path);

  const std::string& BucketRoot() const { return _bucketRoot; }
  /// Relative to the root, and empty for the root itself.
  const std::string& Path() const { return _path; }
  const std::string& Name() const { return _name; }
  std::string FullPath() const;
  /// The folder that this item was made from, or none.
  const Ref<UserDataPath>& Parent() const { return _parent; }

  /// Two missing items are equal.
  static bool Equals(const Ref<UserDataItem>& a, const Ref<UserDataItem>& b);
  size_t GetHashCode() const;
  /// Orders by name.
  int CompareTo(const UserDataItem& other) const;
  std::string ToString() const { return FullPath(); }

 private:
  std::string _bucketRoot;
  std::string _path;
  std::string _name;
  Ref<UserDataPath> _parent;
};

}  // namespace Quendry
