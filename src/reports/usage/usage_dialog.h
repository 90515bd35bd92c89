#pragma once

#include "reports/usage/usage_browser.h"

namespace Quendry {

class Print;
class PrintPage;

/// Shows a teacher how long the program was used on this device, and deletes months of that log.
class UsageDialog : public UsageBrowser {
 public:
  void Init(Window& window);

  /// Gives the graph to the platform's print service, as one landscape page.
  void OnPrint();
  void PrintingDelegate(PrintPage& page, int index) const;

 protected:
  void LoadMonths(int year) override;
  void LoadMonth(Usage::YearMonth month) override;
  void DeleteMonth(Usage::YearMonth month) override;

 private:
  Ref<Print> _printJob;
};

}  // namespace Quendry
