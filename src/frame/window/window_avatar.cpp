/*
 * Writes the guest caption into the window's shared guest avatar XML on each call, then builds an
 * avatar from it; without that XML it gives null.
 */
#include "frame/window/window.h"
#include "resources/languages/system_language.h"
#include "ui/views/view.h"
#include "users/avatar/avatar.h"

namespace Quendry {

Ref<Avatar> Window::CreateGuestAvatar(const Ref<View>& view) {
  if (!_guestAvatar) return nullptr;
  Xml::SetAttribute(_guestAvatar->child(UserFile::XmlRoot), UserFile::XmlUser,
                    SystemLanguage::Teacher::Guest()->Text());
  return Make<Avatar>(*view, _guestAvatar, true);
}

}  // namespace Quendry
