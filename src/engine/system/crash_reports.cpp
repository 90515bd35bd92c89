/*
 * Writes a report from inside a signal handler and reads it back in a later run. `Install`
 * prepares the path, the spare stack and the unwinder in advance, so that `OnFatalSignal` has only
 * simple calls to make. `Take` splits the file at each `Heading`, so both sides depend on the same
 * text.
 */
#include "engine/system/crash_reports.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "base/files.h"
#include "base/log.h"
#include "base/paths.h"

namespace Engine::CrashReports {
namespace {

constexpr std::string_view Heading = "An earlier run crashed: SIG";
constexpr int MaxStackDepth = 64;

// The handler may neither allocate nor rely on the crashed thread's stack.
char reportPath[PATH_MAX];
char handlerStack[64 * 1024];

std::filesystem::path ReportFile() {
  return Paths::Data() / "crash reports.txt";
}

bool Write(int file, std::string_view text) {
  return write(file, text.data(), text.size()) >= 0;
}

void OnFatalSignal(int signal) {
  const int file = open(reportPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
  // The abbreviation comes without its prefix, so "SEGV" completes the heading to "SIGSEGV".
  if (file >= 0 && Write(file, Heading) && Write(file, sigabbrev_np(signal)) && Write(file, "\n")) {
    void* frames[MaxStackDepth];
    backtrace_symbols_fd(frames, backtrace(frames, MaxStackDepth), file);
  }
  // `SA_RESETHAND` has restored the default action, so this ends the program with the original
  // signal.
  raise(signal);
}

}  // namespace

void Install() {
  std::snprintf(reportPath, sizeof reportPath, "%s", ReportFile().c_str());

  // The first call loads the unwinder, which cannot be done inside the handler.
  void* frame = nullptr;
  backtrace(&frame, 1);

  const stack_t stack{.ss_sp = handlerStack, .ss_flags = 0, .ss_size = sizeof handlerStack};
  sigaltstack(&stack, nullptr);

  struct sigaction action{};
  action.sa_handler = OnFatalSignal;
  // A stack overflow leaves no room on the normal stack, hence the separate one.
  action.sa_flags = SA_ONSTACK | SA_RESETHAND;
  for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP}) {
    sigaction(signal, &action, nullptr);
  }
}

std::vector<std::string> Take() {
  if (!Files::IsFile(ReportFile())) return {};
  std::string text;
  Guarded([&] {
    text = Files::Read(ReportFile());
    Files::Remove(ReportFile());
  });

  std::vector<std::string> reports;
  for (size_t begin = text.find(Heading); begin != std::string::npos;) {
    // The search starts one further on so as not to find the same heading again. For the last
    // report `end` is `npos`, which makes `substr` run to the end of the text and then stops the
    // loop.
    const size_t end = text.find(Heading, begin + 1);
    reports.push_back(text.substr(begin, end - begin));
    if (reports.back().ends_with('\n')) reports.back().pop_back();
    begin = end;
  }
  return reports;
}

}  // namespace Engine::CrashReports
