#pragma once

#include <string>

#include "users/preferences/preference_kinds.h"

namespace Quendry {

/// A text setting that is stored enciphered, and never inherited from the guest. A plain value in
/// an older file is enciphered when it is first read. A value that cannot be deciphered reads as
/// the default and stays in the file as it is.
///
/// The cipher is AES-256-CBC over UTF-16LE, in Base64. Its password and salt are installation
/// settings; stored files and the Plexa sign-in depend on both.
class EncryptedPreference : public StringPreference {
 public:
  static std::string EncryptionKey();

  static std::string EncryptString(const std::string& text,
                                   const std::string& password = EncryptionKey());

  /// Throws `CryptoError` for a text that `EncryptString` did not make with this password.
  static std::string DecryptString(const std::string& text,
                                   const std::string& password = EncryptionKey());

  PreferenceText PrefValue() const override;
  void SetPrefValue(const PreferenceText& text) override { Store(text); }
  PreferenceText SavedPrefValue() const override;

 private:
  void Store(const PreferenceText& text) const;
  PreferenceText Decipher(const PreferenceText& stored) const;
};

}  // namespace Quendry
