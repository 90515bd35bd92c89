#pragma once

#include <vector>

#include "frame/scanning/scannable.h"

namespace Quendry {

/// The scan order of a view: depth first through the groups that scan individually, round and
/// round. Any other group is one stop, and is walked only after it has been entered.
///
/// Groups may change between steps: the walk goes on behind the member that it gave last.
class ScanWalk {
 public:
  /// Starts over before the first member of `root`.
  void Start(const Ref<ScanGroup>& root);

  /// Goes `passes` times through the group, and then on behind it.
  void Enter(const Ref<ScanGroup>& group, int passes);

  /// The next stop that wants to scan. Empty only when there is none at all.
  Ref<IScannable> Next();

 private:
  /// The place in one group.
  struct ScanInfo {
    Weak<ScanGroup> group;
    int passes = 1;
    int cycle = 0;
    int nextIndex = 0;
    Weak<IScannable> last = {};

    /// Empty at the end of a pass, after which the next pass begins.
    Ref<IScannable> Next();
  };

  bool IsOnlyContent() const;

  std::vector<ScanInfo> _stack;
};

}  // namespace Quendry
