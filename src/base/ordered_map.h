#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/namespaces.h"

namespace Base {

/// A map that keeps its entries in the order in which they were added. Look-ups walk the entries,
/// so it suits small maps. Adding or erasing invalidates iterators and references.
template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  iterator begin() { return _entries.begin(); }
  iterator end() { return _entries.end(); }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  void clear() { _entries.clear(); }

  iterator find(const Key& key) { return std::ranges::find(_entries, key, &value_type::first); }
  const_iterator find(const Key& key) const {
    return std::ranges::find(_entries, key, &value_type::first);
  }
  bool contains(const Key& key) const { return find(key) != end(); }

  /// Throws `std::out_of_range` for an unknown key.
  const Value& at(const Key& key) const {
    const auto entry = find(key);
    if (entry == end()) throw std::out_of_range("OrderedMap: no such key");
    return entry->second;
  }

  /// A new key goes to the end; a known one keeps its place.
  Value& operator[](const Key& key) {
    const auto entry = find(key);
    return entry != end() ? entry->second : _entries.emplace_back(key, Value()).second;
  }

  /// Returns whether there was such an entry.
  bool erase(const Key& key) {
    return std::erase_if(_entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
  }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> _entries;
};

}  // namespace Base
