#include "frame/scanning/scan_walk.h"

#include <algorithm>

#include "frame/scanning/scan_group.h"
#include "frame/scanning/scan_manager.h"
#include "ui/views/view.h"

namespace Quendry {

Ref<IScannable> ScanWalk::ScanInfo::Next() {
  const Ref<ScanGroup> live = group.Lock();
  const std::vector<Ref<IScannable>> members = live ? live->List() : decltype(members)();
  if (nextIndex > 0) {
    // When the last member has left, its successor has slid into its place.
    const auto found = std::ranges::find(members, last.Lock());
    nextIndex = found == members.end() ? nextIndex - 1 : 1 + (found - members.begin());
  }
  if (nextIndex < std::ssize(members)) {
    last = members[nextIndex];
    return members[nextIndex++];
  }
  nextIndex = 0;
  ++cycle;
  if (const Ref<View> owner = live ? live->Owner() : nullptr) {
    owner->QueueCommand(ScanManager::ScanCycleCommand().SubCommand(live));
  }
  return nullptr;
}

void ScanWalk::Start(const Ref<ScanGroup>& root) {
  _stack = {{root}};
}

void ScanWalk::Enter(const Ref<ScanGroup>& group, int passes) {
  if (_stack.size() > 1 && _stack.back().group == group) _stack.pop_back();
  if (_stack.empty()) return;
  _stack.back().cycle = 0;
  _stack.push_back({group, passes});
}

Ref<IScannable> ScanWalk::Next() {
  // The first time round may have begun anywhere; the second has seen everything.
  int rootPassesLeft = _stack.empty() ? 0 : 2;
  while (rootPassesLeft > 0) {
    ScanInfo& frame = _stack.back();
    const Ref<IScannable> member = frame.Next();
    if (!member) {
      if (_stack.size() == 1) {
        --rootPassesLeft;
      } else if (frame.cycle >= frame.passes) {
        _stack.pop_back();
      }
    } else if (member->WantsToScan()) {
      const Ref<ScanGroup> group = member.As<ScanGroup>();
      if (!group || !(group->ScansIndividually() || IsOnlyContent())) return member;
      _stack.push_back({group});
    }
  }
  return nullptr;
}

/// Whether the member just reached is all that the view has. A box around it would offer no choice.
bool ScanWalk::IsOnlyContent() const {
  return std::ranges::all_of(_stack, [](const ScanInfo& frame) {
    const Ref<ScanGroup> group = frame.group.Lock();
    return group && group->List().size() == 1;
  });
}

}  // namespace Quendry
