/*
 * Builds the caption and the filled list of stored groups for the dialogs that load and save them,
 * which place both themselves.
 */
#include "userdialogs/login/saved_groups.h"

#include "controls/lists/scroll_list.h"
#include "frame/window/window.h"
#include "resources/languages/system_language.h"
#include "ui/look_and_feel.h"
#include "ui/text/text.h"
#include "ui/views/view.h"
#include "users/user_manager.h"

namespace Quendry {
namespace {

constexpr Size ListSize{350, 150};

}  // namespace

// The elements are made in the dialog, so this object can be a local that is dropped once they are
// placed.
SavedGroups::SavedGroups(View& dialog) {
  const Ref<FontDef> font = LookAndFeel::Fonts::DialogText();
  Caption = Make<Text>(dialog, SystemLanguage::Teacher::SavedGroups(), font,
                       LookAndFeel::Colors::TextAndCaptions::GetColor());
  List = Make<ScrollList>(dialog, font, ListSize.Width, ListSize.Height);
  for (const std::string& group : dialog.GetWindow()->GetUserManager()->ListGroups()) {
    // The text is the bare name, because LoadClass and SaveClass read it back as the group's name.
    Make<ScrollListItem>(*List, Make<TextResource>(group));
  }
}

}  // namespace Quendry
