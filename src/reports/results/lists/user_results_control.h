#pragma once

#include <vector>

#include "frame/events/command_info.h"
#include "ui/values/geometry.h"

namespace Quendry {

class FontDef;
class ResultsTab;
class TabControl;
class UserIcon;
class UserResults;

/// The two tabs of the results dialog. That of the voice records shows only when there are any.
class UserResultsControl : public Object {
 public:
  static const CommandInfo& TabCommand();
  /// Queued by a page's OK button.
  static const CommandInfo& OkCommand();

  /// Without a font it takes the dialog's.
  void Init(UserResults& dialog, const Rect& bounds, bool showOk, const Ref<FontDef>& font);

  const Ref<TabControl>& Tabs() const { return _tabs; }
  const Ref<FontDef>& Font() const;
  Ref<UserResults> GetUserResults() const { return _dialog.Lock(); }

  void ShowResults(const Ref<UserIcon>& user);
  void Purge();

 private:
  Weak<UserResults> _dialog;
  Ref<TabControl> _tabs;
  std::vector<Ref<ResultsTab>> _resultsTabs;
};

}  // namespace Quendry
