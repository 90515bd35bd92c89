#pragma once

#include "controls/options/dialog_item.h"

namespace Quendry {

class BoolPreference;

/// An option that a tap flips, and that can stand for a yes/no preference.
class CheckBox : public DialogItem {
 public:
  void Init(View& view, const Ref<TextResource>& caption, Ref<FontDef> font = nullptr,
            std::optional<Color> color = {});
  void Init(IDialogItemOwner& group, const Ref<TextResource>& caption,
            double maxWidth = NoMaxWidth);

  const Ref<BoolPreference>& GetPreference() const { return _preference; }
  /// Shows its value. An empty handle unbinds the box and leaves its state alone.
  void SetPreference(Ref<BoolPreference> preference);
  bool PreferenceChanged() const override;
  void PreferenceUpdate() override;

 private:
  Ref<BoolPreference> _preference;
};

}  // namespace Quendry
