#include <fmt/format.h>

#include <set>

#include "base/files.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "frame/logs/error.h"
#include "frame/logs/usage.h"
#include "frame/utils/file_path.h"

namespace Quendry {
namespace {

std::set<Usage::YearMonth> RecordedMonths() {
  std::set<Usage::YearMonth> months;
  for (const Files::Path& file : Usage::GetUsageFiles()) {
    if (const auto month = Usage::TryParseFilename(file)) months.insert(*month);
  }
  return months;
}

}  // namespace

std::string Usage::GetFilename(int year, int month) {
  return fmt::format("{}.{:02}.xml", year, month);
}

std::optional<Usage::YearMonth> Usage::TryParseFilename(const std::filesystem::path& filename) {
  const std::vector<std::string> parts = Split(filename.stem().string(), '.');
  if (parts.size() != 2) return std::nullopt;
  const std::optional<int> year = ParseInt(parts[0]);
  const std::optional<int> month = ParseInt(parts[1]);
  if (!year || !month || *month < 1 || *month > 12) return std::nullopt;
  if (*month <= 9 && !parts[1].starts_with('0')) return std::nullopt;
  return YearMonth{*year, *month};
}

std::vector<std::filesystem::path> Usage::GetUsageFiles() {
  try {
    return Files::ListFiles(FilePath::GetPath(UsageFolder, {}, true), ".xml");
  } catch (const FileError& failure) {
    Error::WriteLine(failure);
    return {};
  }
}

std::vector<int> Usage::GetUsageYears() {
  std::set<int> years;
  for (const YearMonth& month : RecordedMonths()) years.insert(month.Year);
  return {years.rbegin(), years.rend()};
}

std::vector<int> Usage::GetUsageMonths(int year) {
  std::vector<int> months;
  for (const YearMonth& month : RecordedMonths()) {
    if (month.Year == year) months.push_back(month.Month);
  }
  return months;
}

std::vector<Ref<Usage>> Usage::GetUsageData(int year) {
  std::vector<Ref<Usage>> months;
  for (const YearMonth& month : RecordedMonths()) {
    if (year == 0 || month.Year == year) months.push_back(Make<Usage>(month.Year, month.Month));
  }
  return months;
}

bool Usage::Delete(int year, int month) {
  const Files::Path path = FilePath::GetPath(UsageFolder, GetFilename(year, month));
  if (!Files::IsFile(path)) return false;
  Files::Remove(path);
  if (Current() && Current()->_month == YearMonth{year, month}) {
    SetCurrent(Make<Usage>(year, month));
  }
  return true;
}

std::filesystem::path Usage::Path() const {
  return FilePath::GetPath(UsageFolder, GetFilename(Year(), Month()), true);
}

}  // namespace Quendry
