#include "frame/logs/error.h"

#include <cstdio>
#include <optional>

#include "base/files.h"
#include "base/object.h"
#include "base/paths.h"
#include "base/strings.h"
#include "base/version.h"
#include "engine/system/locale.h"
#include "frame/utils/file_path.h"

namespace Quendry {
namespace {

constexpr TimeSpan PauseBetweenBursts = TimeSpan::FromSeconds(30);

struct State {
  bool eraseDaily = true;
  std::optional<DateTime> lastWrite;
  std::function<void(const std::string&)> observer;
};

State& TheState() {
  static auto* state = new State;  // Never deleted: other statics may log as they go.
  return *state;
}

std::string Describe(const std::exception& failure) {
  return TypeName(typeid(failure)) + ": " + failure.what();
}

void ReportUnwritable(const std::exception& failure, const std::string& error) {
  const std::string text =
      fmt::format("Unable to write error to Error.log: {}\n{}\n", Describe(failure), error);
  std::fputs(text.c_str(), stdout);
}

/// Adds the message to the version's filter file, if there is one. False when that silences it.
bool PassFilter(const std::string& error) {
  try {
    const Files::Path filter = Paths::Data() / (ProgramVersion() + ".log");
    if (!Files::IsFile(filter)) return true;
    const std::vector<std::string> lines = SplitLines(Files::Read(filter));
    if (lines.empty()) throw FileError(filter.string() + " has no first line");
    if (lines.front() == error) return false;
    Files::Append(filter, error + "\n");
  } catch (const std::exception& failure) {
    ReportUnwritable(failure, error);
  }
  return true;
}

bool IsOutdated(DateTime lastWritten, DateTime now) {
  if (TheState().eraseDaily) return now.Date() > lastWritten.Date();
  return now.Year() > lastWritten.Year();
}

void AppendToLog(const std::string& error) {
  const Files::Path log = Error::Filename();
  const DateTime now = DateTime::Now();
  std::optional<DateTime>& lastWrite = TheState().lastWrite;
  if (Files::IsFile(log) && IsOutdated(Files::LastWriteTime(log), now)) Files::Remove(log);

  std::string header = fmt::format("{}\n{}\n", ProgramVersion(), Engine::Locale::DateAndTime(now));
  if (Files::IsFile(log)) {
    const bool sameBurst = lastWrite && now >= *lastWrite && now - *lastWrite < PauseBetweenBursts;
    header = sameBurst ? "" : "\n" + header;
  }
  Files::Append(log, header + error + "\n");
  lastWrite = now;
}

}  // namespace

void Error::WriteLine(std::string_view error) {
  const std::string text(error);
  if (TheState().observer) TheState().observer(text);
  if (!PassFilter(text)) return;
  try {
    AppendToLog(text);
  } catch (const std::exception& failure) {
    ReportUnwritable(failure, text);
  }
}

void Error::WriteLine(const std::exception& failure) {
  WriteLine(Describe(failure));
}

void Error::WriteLine(std::string_view message, const std::exception& failure) {
  WriteLine("{}\n{}", message, failure.what());
}

std::filesystem::path Error::Filename() {
  return Paths::Data() / "error log.txt";
}

bool Error::HasLog() {
  return FilePath::FileExists(Filename());
}

std::string Error::EmailText() {
  return Files::ReadIfExists(Filename()).value_or("");
}

void Error::DeleteLog() {
  FilePath::Delete(Filename());
}

bool Error::EraseDaily() {
  return TheState().eraseDaily;
}

void Error::SetEraseDaily(bool eraseDaily) {
  TheState().eraseDaily = eraseDaily;
}

void Error::SetObserver(std::function<void(const std::string&)> observer) {
  TheState().observer = std::move(observer);
}

}  // namespace Quendry
