#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/namespaces.h"
#include "base/object.h"
#include "base/routine.h"

namespace Quendry {

/// The words that the on-screen keyboard suggests. It reads its list one letter a frame.
///
/// A list has one word a line, in sections from A to Z, each headed by its capital letter alone.
class KeyboardDictionary : public Object {
 public:
  using EditGraph = std::vector<std::vector<int>>;

  /// The embedded English list.
  void Init();
  void Init(std::string list);

  bool Loaded() const { return _loaded; }

  /// The words of the same initial whose beginnings are nearest to `word`, best first; equals keep
  /// the list's order. None for a word that does not begin with a letter from A to Z.
  std::vector<std::string> FindBestMatches(std::string_view word, int numMatches) const;

  /// Cell [i][j] is the number of insertions and deletions between the first i characters of
  /// `string2` and the first j of `string1`.
  static EditGraph MakeEditGraph(std::u32string_view string1, std::u32string_view string2);

 private:
  Routine LoadDictionary(std::string list);

  std::array<std::vector<std::string>, 26> _sections;
  bool _loaded = false;
};

}  // namespace Quendry
