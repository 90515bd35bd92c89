/*
 * Keeps a text setting enciphered in the set's file and deciphers it on each read of the stored
 * text. The element's type attribute tells the two forms apart: Store writes the encrypted type
 * for a text and the plain string type for an empty one, and both read methods branch on it.
 * PrefValue may write while reading, whereas SavedPrefValue only reads.
 */
#include "users/preferences/encrypted_preference.h"

#include "base/crypto.h"
#include "base/settings.h"
#include "base/strings.h"
#include "base/unicode.h"
#include "frame/logs/error.h"

namespace Quendry {
namespace {

struct AesKey {
  std::string key;
  std::string iv;
};

// Derives 48 bytes in one run: the first 32 are the key, the last 16 the IV. The same password and
// salt give the same pair, so the IV needs no place in the file. Changing a constant here makes
// values already stored unreadable.
AesKey CreateAes(const std::string& password) {
  constexpr int kIterations = 1000;
  constexpr size_t kKeyLength = 32;
  constexpr size_t kIvLength = 16;
  const std::string stream = Crypto::DeriveKey(password, Settings::Get("preferenceCipherSalt"),
                                               kIterations, kKeyLength + kIvLength);
  return {stream.substr(0, kKeyLength), stream.substr(kKeyLength)};
}

std::string ToUtf16LittleEndian(const std::string& text) {
  std::string bytes;
  for (const char16_t unit : ToUtf16(text)) {
    // The low byte goes first, so "A" (0x0041) becomes 41 00.
    bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  }
  return bytes;
}

std::string FromUtf16LittleEndian(const std::string& bytes) {
  // The loop below reads bytes in pairs, so an odd count would run past the end.
  if (bytes.size() % 2 != 0) throw CryptoError("The deciphered bytes are not a text");
  std::u16string units;
  for (size_t i = 0; i < bytes.size(); i += 2) {
    // The uint8_t casts prevent sign extension: E9 00 must give 0x00E9, not a unit with its high
    // bits set.
    units += static_cast<char16_t>(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8);
  }
  return ToUtf8(units);
}

bool HasType(pugi::xml_node element, std::string_view type) {
  // pugixml returns an empty string for a missing element or attribute, so an absent entry needs
  // no check of its own.
  return element.attribute(UserFile::XmlType).value() == type;
}

}  // namespace

std::string EncryptedPreference::EncryptionKey() {
  return Settings::Get("preferenceCipherPassword");
}

std::string EncryptedPreference::EncryptString(const std::string& text,
                                               const std::string& password) {
  const AesKey aes = CreateAes(password);
  return Crypto::ToBase64(Crypto::EncryptAes256Cbc(ToUtf16LittleEndian(text), aes.key, aes.iv));
}

std::string EncryptedPreference::DecryptString(const std::string& text,
                                               const std::string& password) {
  // A plus sign that travelled through a web form comes back as a blank.
  const std::optional<std::string> bytes = Crypto::FromBase64(Replace(text, " ", "+"));
  if (!bytes) throw CryptoError("The text is not Base64");
  const AesKey aes = CreateAes(password);
  return FromUtf16LittleEndian(Crypto::DecryptAes256Cbc(*bytes, aes.key, aes.iv));
}

PreferenceText EncryptedPreference::PrefValue() const {
  const pugi::xml_node element = File()->GetElement(Category(), Key());
  const PreferenceText stored = UserFile::ValueOf(element);
  if (HasType(element, UserFile::TypeEncrypted)) return Decipher(stored);
  if (HasType(element, UserFile::TypeString)) {
    // Replaces the plain value with its enciphered form in memory; the disk changes at the next
    // save.
    if (!IsNullOrEmpty(stored)) Store(stored);
    return stored;
  }
  // An entry that is absent or of another type is filled with the default.
  Store(DefaultValue());
  return DefaultValue();
}

PreferenceText EncryptedPreference::SavedPrefValue() const {
  // The element is only a handle into this document, which therefore has to outlive it.
  XmlDocument saved;
  const pugi::xml_node element = File()->File().GetSavedElement(Category(), Key(), saved);
  if (HasType(element, UserFile::TypeEncrypted)) return Decipher(UserFile::ValueOf(element));
  return HasType(element, UserFile::TypeString) ? UserFile::ValueOf(element) : DefaultValue();
}

void EncryptedPreference::Store(const PreferenceText& text) const {
  if (IsNullOrEmpty(text)) {
    File()->SetValue(Category(), Key(), UserFile::TypeString, text);
  } else {
    File()->SetValue(Category(), Key(), UserFile::TypeEncrypted, EncryptString(*text));
  }
}

PreferenceText EncryptedPreference::Decipher(const PreferenceText& stored) const {
  if (IsNullOrEmpty(stored)) return "";
  try {
    return DecryptString(*stored);
  } catch (const CryptoError& failure) {
    Error::WriteLine("Cannot decipher the setting " + Key(), failure);
    // Returns the default without storing it, so the entry can still be read once the right
    // password is back.
    return DefaultValue();
  }
}

}  // namespace Quendry
