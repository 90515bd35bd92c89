#include "users/user_icon.h"

#include "resources/text_resource.h"

namespace Quendry {

void UserIcon::Init(std::string name, Ref<SpriteResource> icon) {
  _name = Make<TextResource>(LanguageId::UserLanguage, std::move(name));
  _icon = std::move(icon);
}

std::string UserIcon::ToString() const {
  return _name->NativeText();
}

}  // namespace Quendry
