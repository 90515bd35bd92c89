/*
 * Tests the preference files of users and of the device: inheritance from the guest, ciphering of
 * passwords, repair of bad values, and behaviour when files are damaged or operations fail. Many
 * tests write a file while the program is down, restart it, and compare the loaded values with the
 * text on disk. The last ones use single preference kinds and achievement counters directly on the
 * current set.
 */
#include "users/preferences/preferences.h"

#include <gmock/gmock.h>

#include "base/crypto.h"
#include "base/paths.h"
#include "base/settings.h"
#include "base/strings.h"
#include "support/file_faults.h"
#include "support/run_tool.h"
#include "support/test_app.h"
#include "users/preferences/achievement.h"
#include "users/preferences/system_preferences.h"

namespace Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class PreferencesTest : public ::testing::Test {
 protected:
  Preferences& Current() { return *app.GetWindow().ProgramPreferences(); }
  SystemPreferences& Device() { return *app.GetWindow().GetSystemPreferences(); }

  /// Restarts the program on a guest's file that holds just these keys.
  void RestartWithGuestKeys(const std::string& keys) {
    // The program is stopped before the file is written, so nothing it saves on the way out can
    // replace these keys.
    app.Shutdown();
    Files::Write(guestFile, "<Data><Preferences>" + keys + "</Preferences></Data>");
    app.Restart();
  }

  TestApp app;
  const Files::Path guestFile = Paths::Data() / "prefs.xml";
  const Files::Path deviceFile = Paths::Data() / "system.xml";
};

TEST_F(PreferencesTest, AUserStartsFromTheGuestsValuesButNotFromTheirIdentity) {
  Current().SetMusicVolume(40);
  Current().SetPassword("guest's");
  Current().Plexa_StudentId()->SetValue("17");
  Current().Save(true);

  app.SignIn("Ann");
  EXPECT_EQ(Current().MusicVolume(), 40);
  EXPECT_EQ(Current().Password(), "");
  EXPECT_EQ(Current().Plexa_StudentId()->Value(), "");
  EXPECT_EQ(UserFile::ValueOf(Current().GetElement("Preferences", "plexa_last_user_pref_save")),
            "0001-01-01 00:00:00");
  Current().SetSoundEffectsVolume(150);

  app.SignIn("");
  // Ann already has settings of her own, so this later change by the guest must not reach her; she
  // keeps 40.
  Current().SetMusicVolume(10);
  app.SignIn("Ann");
  EXPECT_EQ(Current().MusicVolume(), 40);
  EXPECT_EQ(Current().SoundEffectsVolume(), 100);
}

TEST_F(PreferencesTest, PasswordsAreStoredAsOpensslEnciphersThemAndSurviveRestarts) {
  Device().SetTeacherPassword("Zoë 1");
  Device().Save(true);

  // The key derivation gives 48 bytes in one go: the first 32 are the AES-256 key and the last 16
  // the initialisation vector.
  const std::string derived =
      RunTool({"openssl", "kdf", "-binary", "-keylen", "48", "-kdfopt", "digest:SHA1", "-kdfopt",
               "pass:" + Settings::Get("preferenceCipherPassword"), "-kdfopt",
               "salt:" + Settings::Get("preferenceCipherSalt"), "-kdfopt", "iter:1000", "PBKDF2"})
          .output;
  ASSERT_EQ(derived.size(), 48u);
  // The plain text is UTF-16 in little-endian order, so five characters make ten bytes. The length
  // is given because the text contains zero bytes, and the literal is split before the 1 so that
  // the digit is not read as part of the octal escape.
  const std::string expected =
      RunTool({"openssl", "enc", "-aes-256-cbc", "-a", "-K", Crypto::ToHex(derived.substr(0, 32)),
               "-iv", Crypto::ToHex(derived.substr(32))},
              std::string("Z\0o\0\xEB\0 \0"
                          "1\0",
                          10))
          .output;
  const std::string stored = Files::Read(deviceFile);
  // The tool ends its Base64 output with a line break, which the stored attribute does not have.
  EXPECT_THAT(stored, HasSubstr("Type=\"encrypted\" Value=\"" + Trim(expected) + "\""));

  app.Restart();
  app.Restart();
  EXPECT_EQ(Device().TeacherPassword(), "Zoë 1");
  EXPECT_EQ(Files::Read(deviceFile), stored) << "an unchanged set keeps its stamp";
}

TEST_F(PreferencesTest, APlainPasswordIsEncipheredAndAnUndecipherableOneIsKept) {
  RestartWithGuestKeys(R"(<Key Name="UserPassword" Type="string" Value="open sesame"/>)");
  EXPECT_EQ(Current().Password(), "open sesame");
  // Loading alone enciphers the plain value and rewrites the file; no Save is called here.
  EXPECT_THAT(Files::Read(guestFile), Not(HasSubstr("sesame")));

  app.ExpectLog("Cannot decipher the setting UserPassword");
  // Four Base64 characters hold only three bytes, less than one 16-byte cipher block, so
  // deciphering must fail.
  RestartWithGuestKeys(R"(<Key Name="UserPassword" Type="encrypted" Value="AAAA"/>)");
  EXPECT_EQ(Current().Password(), "");
  // The password reads as empty, but the stored text stays in the file and is not lost.
  EXPECT_THAT(Files::Read(guestFile), HasSubstr("Value=\"AAAA\""));
}

TEST_F(PreferencesTest, StoredValuesThatMakeNoSenseAreRepaired) {
  app.ExpectLog("key=MusicVolume; type=long");
  // Each key is wrong in its own way: out of range, an unknown word, not a number, or stored under
  // another type. A delay of 0 becomes 1, and a volume of loud becomes 100.
  RestartWithGuestKeys(R"(<Key Name="ScanType" Type="string" Value="Single"/>
                          <Key Name="AutoScanDelay" Type="long" Value="0"/>
                          <Key Name="Debounce" Type="long" Value="4"/>
                          <Key Name="AuditoryScan" Type="bool" Value="no"/>
                          <Key Name="HighlightColor" Type="string" Value="Purple"/>
                          <Key Name="SoundEffectsVolume" Type="long" Value="loud"/>
                          <Key Name="MusicVolume" Type="bool" Value="7"/>)");
  EXPECT_EQ(Current().GetScanType(), ScanType::Disabled);
  EXPECT_EQ(Current().AutoScanDelay(), 1);
  EXPECT_EQ(Current().Debounce(), 0);
  EXPECT_EQ(Current().AuditoryCue(), AuditoryCueType::None);
  EXPECT_EQ(Current().GetHighlightInformation(), Preferences::YellowBrush);
  EXPECT_EQ(Current().SoundEffectsVolume(), 100);
  EXPECT_EQ(Current().MusicVolume(), 100);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndAnUnreadableOneIsNeverOverwritten) {
  app.Shutdown();
  Files::Write(guestFile, "<Data><Prefer");
  app.ExpectLog("Error loading xml");
  app.Restart();
  EXPECT_EQ(Files::Read(guestFile.string() + ".bad"), "<Data><Prefer");

  // After setting the damaged file aside, the restart has written a new one, and this is the
  // content to be preserved.
  const std::string sound = Files::Read(guestFile);
  // Each file operation fails while the UserFile loads. The faults end before Save, so the error
  // there comes from the file's own refusal to overwrite what it could not read.
  std::optional<FileFaults> faults(std::in_place, 0, FileFaults::Extent::FromThenOn);
  app.ExpectLog("Error loading xml");
  UserFile file("Maker", "Program", "", "prefs.xml");
  faults.reset();
  EXPECT_THROW(file.Save(true, false), FileError);
  EXPECT_EQ(Files::Read(guestFile), sound);
}

TEST_F(PreferencesTest, WhicheverFileOperationFailsASaveIsWholeOrReported) {
  app.SignIn("Ann");
  Current().Save(false);
  const auto volume = Make<LongPreference>(Current(), "MusicVolume", 100);
  for (const auto extent : {FileFaults::Extent::Once, FileFaults::Extent::FromThenOn}) {
    // Each pass makes the next file operation fail, starting with number 0. The loop ends with the
    // first pass in which no fault strikes, when the save has fewer operations than that.
    for (int failing = 0, struck = true; struck; ++failing) {
      const int64_t before = volume->SavedValue();
      // A value different from the stored one tells the two outcomes apart: from 100, a good save
      // leaves 99 on disk and a failed one leaves 100.
      volume->SetValue(before - 1);
      bool saved = true;
      {
        // The inner block ends the faults before SavedValue is read below, so the check itself
        // cannot be struck.
        const FileFaults faults(failing, extent);
        try {
          Current().Save(false);
        } catch (const FileError&) {
          saved = false;
        }
        struck = faults.Struck();
      }
      // A fault may strike without failing the save, so the expected value follows the exception
      // and not the fault.
      EXPECT_EQ(volume->SavedValue(), saved ? before - 1 : before);
      EXPECT_EQ(Current().IsModified(), !saved);
    }
  }
}

TEST_F(PreferencesTest, KindsReadTheirTextFormsTolerantly) {
  const auto color = Make<ColorPreference>(Current(), "Ink", Color(1, 2, 3));
  // A part that is not a number becomes 0, while the other three are kept.
  color->SetColorString("x,4,5,6");
  EXPECT_EQ(color->PrefValue(), "0,4,5,6");
  // Three parts are too few for a colour, so the value returns to the default given above and does
  // not stay at the one just set.
  color->UpdateFromPlexa("255,0,128");
  EXPECT_EQ(color->Value(), Color(1, 2, 3));

  const auto speed = Make<DoublePreference>(Current(), "Reading", "Speed", 0.5);
  speed->SetValue(0.505);
  EXPECT_EQ(speed->PrefValue(), "0.5");
  EXPECT_EQ(speed->PlexaKey(), "Reading-Speed");
}

TEST_F(PreferencesTest, ACounterAwardsEachGoalThatItReachesToThisUserAlone) {
  const auto books = Make<AchievementCounter>(Current(), "Books");
  const auto first = books->AddAchievement(1, Make<TextResource>("First book"));
  const auto third = books->AddAchievement(3, Make<TextResource>("Third book"));
  books->Increment();
  books->Increment();
  // Two increments reach the goal of 1 but not that of 3. The award is already stored, without a
  // call to Save.
  EXPECT_TRUE(first->SavedValue());
  EXPECT_FALSE(third->Value());
  app.WaitForText("First book");

  app.SignIn("Ann");
  // The same counter object now reads Ann's settings, in which nothing has been counted or
  // awarded.
  EXPECT_EQ(books->Value(), 0);
  EXPECT_FALSE(first->Value());
}

}  // namespace
}  // namespace Testing
