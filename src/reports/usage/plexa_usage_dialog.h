#pragma once

#include <map>
#include <set>
#include <string>

#include "reports/usage/usage_browser.h"

namespace Quendry {

class Auth;

/// Shows and prints the usage that Plexa holds for a teacher's own and shared students. Namesakes
/// are numbered, and shared students are marked with a star.
class PlexaUsageDialog : public UsageBrowser {
 public:
  void Init(Window& window, Ref<Auth> auth);

  /// Empty for the guest and for a student who is not known.
  std::string GetStudentName(const std::string& studentId) const;
  /// Does nothing while no month is shown.
  void OnPrint();

  bool HandleCommand(const CommandInfo& command) override;
  void Purge() override;

 protected:
  void LoadMonths(int year) override;
  void LoadMonth(Usage::YearMonth month) override;
  void DeleteMonth(Usage::YearMonth month) override;
  void ShowNoResults() override;

 private:
  /// Stops the previous request, so that a late reply never fills another selection.
  void Request(Routine request);
  Routine Startup();
  Routine FetchMonths(int year);
  Routine FetchMonth(Usage::YearMonth month);
  Routine DeleteOnServer(Usage::YearMonth month);
  void AddStudent(const std::string& studentId, const std::string& name, const std::string& mark);

  Ref<Auth> _auth;
  Ref<Button> _print;
  std::map<std::string, std::string> _studentLookup;
  std::set<std::string> _usedNames;
  RoutineHandle _request;
};

}  // namespace Quendry
