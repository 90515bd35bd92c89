/*
 * Fills a drop list with users and reads the selected one back.
 */
#include "userdialogs/user_list.h"

#include "users/user_icon.h"
#include "users/user_manager.h"

namespace Quendry::UserList {

void Fill(DropList& list, UserManager& users, const Ref<UserIcon>& selected,
          const DropList::Entries& leading) {
  // The command is taken off while the entries and the selection change, and put back at the end,
  // so that filling the list does not look like a choice.
  const CommandInfo selectionCommand = list.SelectionCommand();
  list.SetSelectionCommand(nullptr);
  list.SetData(leading);
  for (const Ref<UserIcon>& user : users.ListUserIcons()) list.Add(user);
  if (selected) list.SetSelectionData(selected);
  list.SetSelectionCommand(selectionCommand);
}

Ref<UserIcon> Selected(const DropList& list) {
  return list.SelectionData().AsObject<UserIcon>();
}

}  // namespace Quendry::UserList
