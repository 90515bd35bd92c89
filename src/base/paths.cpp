#include "base/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "base/files.h"

namespace Base::Paths {
namespace {

using std::filesystem::path;

struct Overrides {
  path data;
  path content;
};

Overrides& Overridden() {
  static Overrides overrides;
  return overrides;
}

path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? value : "";
}

path Home() {
  if (path home = FromEnvironment("HOME"); !home.empty()) return home;
  const passwd* account = getpwuid(getuid());
  return account ? account->pw_dir : "/";
}

path XdgFolder(const char* variable, const char* usualPlace) {
  const path chosen = FromEnvironment(variable);
  return (chosen.empty() ? Home() / usualPlace : chosen) / "veskora";
}

path FindContent() {
  const path prefix = Program().parent_path();
  const path installed = prefix / "share/veskora/content";
  return Files::IsFolder(installed) ? installed : prefix / "content";
}

}  // namespace

path Program() {
  static const path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

path Data() {
  const path& chosen = Overridden().data;
  return chosen.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : chosen;
}

path Config() {
  return XdgFolder("XDG_CONFIG_HOME", ".config");
}

path Content() {
  static const path usual = FindContent();
  const path& chosen = Overridden().content;
  return chosen.empty() ? usual : chosen;
}

void SetData(path folder) {
  Overridden().data = std::move(folder);
}

void SetContent(path folder) {
  Overridden().content = std::move(folder);
}

}  // namespace Base::Paths
