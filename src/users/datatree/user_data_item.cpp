/*
 * Derives an item's root, relative path and name from a parent or from a root, and bases equality
 * and hash on the joined full path.
 */
#include "users/datatree/user_data_item.h"

#include <stdexcept>

#include "base/files.h"
#include "base/unicode.h"
#include "users/datatree/user_data_path.h"

namespace Quendry {
namespace {

// An empty name returns the folder as it is, because the path operator would turn "a" and "" into
// "a/".
std::string Joined(const std::string& folder, const std::string& name) {
  return name.empty() ? folder : (Files::Path(folder) / name).string();
}

}  // namespace

// The name is checked before any field changes, so a throw leaves the item as it was.
void UserDataItem::Init(Ref<UserDataPath> parent, const std::string& name) {
  if (parent && !Files::StaysInside(name)) throw std::invalid_argument("Invalid name: " + name);
  _bucketRoot = parent ? parent->BucketRoot() : "";
  _path = Joined(parent ? parent->Path() : "", name);
  _name = name;
  _parent = std::move(parent);
}

void UserDataItem::Init(const std::string& root, const std::string& path) {
  _bucketRoot = root;
  _path = path;
  _name = Files::Path(FullPath()).filename();
}

std::string UserDataItem::FullPath() const {
  return Joined(_bucketRoot, _path);
}

bool UserDataItem::Equals(const Ref<UserDataItem>& a, const Ref<UserDataItem>& b) {
  return a && b ? a->FullPath() == b->FullPath() : a == b;
}

size_t UserDataItem::GetHashCode() const {
  return std::hash<std::string>()(FullPath()) + 17;
}

// Compares UTF-16 units, so case counts, and equal names in different folders give 0.
int UserDataItem::CompareTo(const UserDataItem& other) const {
  return ToUtf16(_name).compare(ToUtf16(other._name));
}

}  // namespace Quendry
