/*
 * Shows a query result in a dialog over the main window, or hands it to the print report when
 * there is no main window.
 */
#include "data/queries/query_result.h"
#include "frame/window/window.h"
#include "reports/results/report/print_results.h"
#include "reports/results/view_results_dialog.h"

namespace Quendry {

void QueryResult::Print() {
  Make<PrintResults>(Ref(this));
}

void QueryResult::View() {
  if (const Ref<Window> window = Window::MainWindow()) {
    Make<ViewResultsDialog>(*window, Ref(this), /*forTeacher=*/true);
  } else {
    Print();
  }
}

}  // namespace Quendry
