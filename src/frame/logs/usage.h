#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/routine.h"
#include "base/xml.h"
#include "frame/logs/usage_data.h"

namespace Quendry {

/// One month of the log of who used the program when, kept in "Usage/2024.03.xml". Nothing is
/// recorded while the device's setting `TrackUsage` is off.
class Usage : public Object {
 public:
  enum class UsageEvent { Login, Logoff, Suspend, Resume, Update, Quit };

  struct YearMonth {
    int Year = 0;
    int Month = 0;

    auto operator<=>(const YearMonth&) const = default;
  };

  static constexpr const char* UsageFolder = "Usage";

  /// The month that is being recorded; empty without a window. It is replaced when time moves on to
  /// another month, so do not keep it.
  static Ref<Usage> Current();
  static void SetCurrent(Ref<Usage> usage);
  /// Gives the event to the current month, if there is one.
  static void Notify(UsageEvent event, const std::string& user = {});

  static std::string GetFilename(int year, int month);
  static std::optional<YearMonth> TryParseFilename(const std::filesystem::path& filename);
  static std::vector<std::filesystem::path> GetUsageFiles();
  static bool HasUsageData() { return !GetUsageFiles().empty(); }
  /// Newest first.
  static std::vector<int> GetUsageYears();
  /// Ascending.
  static std::vector<int> GetUsageMonths(int year);
  /// The months of a year, or of all years for 0, oldest first.
  static std::vector<Ref<Usage>> GetUsageData(int year);
  /// False when the month has no file. Throws `FileError`. Deleting the current month also ends
  /// the recording until the next sign-in.
  static bool Delete(int year, int month);

  /// Reads the month's file. One that cannot be read is set aside.
  void Init(int year, int month);

  int Year() const { return _month.Year; }
  int Month() const { return _month.Month; }
  /// The valid records, in the order of the file.
  std::vector<UsageData> GetData() const;

  /// `user` matters for `Login` only. A suspension of up to three minutes counts as use.
  void HandleEvent(UsageEvent event, const std::string& user = {});

  /// Sends the month's records to Plexa, and takes out of the file each one that the server has
  /// confirmed for all its users. A file without records is deleted. A web launch, which has no
  /// window, uses the session and the users of `Tessor`.
  Routine PlexaUpdate();
  /// Sends one record for each of its users. True when the server has it for all of them.
  RoutineOf<bool> PlexaUpdate(UsageData record);

 private:
  struct OpenRecord {
    UsageData data;
    DateTime date;
    /// Null until it is first saved.
    pugi::xml_node element = {};
  };

  static bool IsTracking();
  static bool IsUploading();

  std::filesystem::path Path() const;
  void Load();
  void SaveUsageXml();
  /// These two give the month in which the recording goes on.
  Ref<Usage> SaveUsageData();
  Ref<Usage> BeginRecord(const std::string& user, DateTime start);
  void SaveOpenRecord(int stop);
  void RemoveRecords(const std::vector<UsageData>& records);

  YearMonth _month;
  XmlDocument _document;
  /// False for a file that could be neither read nor set aside.
  bool _canSave = true;
  std::optional<OpenRecord> _open;
  DateTime _suspendTime;
};

}  // namespace Quendry
