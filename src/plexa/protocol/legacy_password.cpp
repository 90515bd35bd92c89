#include "plexa/protocol/legacy_password.h"

#include "users/preferences/encrypted_preference.h"

namespace Quendry {

std::string LegacyPassword(const std::string& password) {
  return EncryptedPreference::EncryptString(password);
}

}  // namespace Quendry
