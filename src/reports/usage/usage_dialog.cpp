/*
 * Feeds the usage browser from the device's own log and sends its graph to the print service. The
 * Load methods answer before they return, so choosing a year runs straight on to the drawn graph.
 * Printing works through a callback instead, which draws whatever is selected when it is called.
 */
#include "reports/usage/usage_dialog.h"

#include <algorithm>

#include "base/files.h"
#include "base/unicode.h"
#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "reports/print/print.h"
#include "reports/usage/graph_surfaces.h"
#include "resources/text_resource.h"
#include "ui/elements/placement_utils.h"

namespace Quendry {
namespace {

/// The print service cannot turn a text, so its characters are set one below the other.
void DrawStacked(IGraphSurface& page, const std::string& text, double x) {
  const int fontSize = UsageGraph::CaptionFontSize(page);
  const Size line = page.MeasureText(text, fontSize);
  Rect box(x, RectUtils::Centered(line.Width, page.GetSize().Height), line.Height, line.Height);
  // Taken apart by code points and not by bytes, so that a letter of several UTF-8 bytes stays
  // whole.
  for (const char32_t codePoint : ToUtf32(text)) {
    const std::string character = ToUtf8(codePoint);
    // Centring in a square of one line's height puts narrow and wide letters on a common middle
    // line.
    const Rect place = RectUtils::Centered(page.MeasureText(character, fontSize), box);
    page.DrawText(character, fontSize, Colors::Black, place.TopLeft());
    box.Offset(0, box.Height);
  }
}

}  // namespace

void UsageDialog::Init(Window& window) {
  UsageBrowser::Init(window);
  ShowYears(Usage::GetUsageYears());
}

void UsageDialog::LoadMonths(int year) {
  ShowMonths(Usage::GetUsageMonths(year));
}

void UsageDialog::LoadMonth(Usage::YearMonth month) {
  std::vector<Interval> intervals;
  std::vector<std::string> names;
  for (const UsageData& record : Make<Usage>(month.Year, month.Month)->GetData()) {
    intervals.push_back({record.Day, record.Start, record.Stop, record.Users()});
    for (const std::string& name : intervals.back().Users) {
      // Keeps the names in the order of their first use, without repeats.
      if (std::ranges::count(names, name) == 0) names.push_back(name);
    }
  }
  // Takes the guest out of the names and learns from the count whether there was one: "Anna" and
  // "" give 1 and leave "Anna".
  const bool hasGuest = std::erase(names, "") > 0;
  ShowMonth(std::move(intervals), hasGuest, names);
}

void UsageDialog::DeleteMonth(Usage::YearMonth month) {
  static constexpr char Failed[] = "Failed to delete the usage of {}-{:02}: {}";
  try {
    // The lists are refreshed after a successful deletion. Either failure is logged and leaves the
    // dialog as it was.
    if (Usage::Delete(month.Year, month.Month)) {
      OnMonthDeleted();
    } else {
      Error::WriteLine(Failed, month.Year, month.Month, "it has no file");
    }
  } catch (const FileError& failure) {
    Error::WriteLine(Failed, month.Year, month.Month, failure.what());
  }
}

void UsageDialog::OnPrint() {
  // The weak reference lets the job outlive the dialog: a call after that draws nothing.
  const auto drawPage = [self = Weak(this)](PrintPage& page, int index) {
    if (const Ref<UsageDialog> dialog = self.Live()) dialog->PrintingDelegate(page, index);
  };
  _printJob =
      Make<Print>(*GetWindow(), Title(), PrintMode::Landscape, drawPage, CommandInfo::New(), 1);
}

void UsageDialog::PrintingDelegate(PrintPage& page, int /*index*/) const {
  const std::optional<UsageGraph> graph = Graph();
  // The selection may have been cleared since `OnPrint`, and the page then stays blank.
  if (!graph) return;
  PrintGraphSurface surface(page);
  graph->Draw(surface);
  UsageGraph::DrawCaptions(surface, PrintCaptions());
  DrawStacked(surface, graph->AxisCaption()->Text(), AxisCaptionX);
}

}  // namespace Quendry
