/*
 * Loads the input as settings overrides, resets them, then reads preferences of several types and
 * writes out their document.
 */
#include "base/settings.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/scratch_data.h"
#include "users/preferences/encrypted_preference.h"
#include "users/preferences/save_stamp.h"

void Fuzz(std::string_view bytes) {
  using namespace Quendry;
  Testing::EmptyDataFolder();
  Testing::PutDataFile("prefs.xml", bytes);
  Settings::LoadOverrides(Paths::Data() / "prefs.xml");
  Settings::Reset();

  const auto set = Make<BasePreferences>("Maker", "Program");
  Make<BoolPreference>(*set, "b", true)->SavedValue();
  Make<LongPreference>(*set, "l", 1)->IntValue();
  Make<DoublePreference>(*set, "d", 1);
  Make<ColorPreference>(*set, "c", Color());
  Make<SaveStamp>(*set, "s")->Date().ToLocalTime();
  Make<EncryptedPreference>(*set, "e", "");
  // What the program has written must parse again; nothing here catches an error if it does not.
  Xml::Parse(Xml::ToString(*set->Document()));
}
