#pragma once

#include "controls/options/drop_list.h"

namespace Quendry {

class UserIcon;
class UserManager;

/// A drop list whose entries carry the device's users.
namespace UserList {

/// Replaces the entries by `leading` and the users, and selects `selected`, or the first entry when
/// that user is not among them. Queues no selection command.
void Fill(DropList& list, UserManager& users, const Ref<UserIcon>& selected,
          const DropList::Entries& leading = {});

/// Empty without a selection, and for an entry that is no user.
Ref<UserIcon> Selected(const DropList& list);

}  // namespace UserList
}  // namespace Quendry
