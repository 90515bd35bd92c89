#pragma once

#include <functional>
#include <string>

#include "frame/events/command_info.h"
#include "reports/print/print_mode.h"
#include "reports/print/print_page.h"

namespace Quendry {

class TextResource;
class Window;

/// A job for the platform's page-by-page print service, which keeps it alive until the next job.
/// Where there is no such service, no page is asked for and the job never finishes, although it
/// `IsOk`: what has to reach paper goes through `PdfPrint`.
class Print : public Object {
 public:
  /// Draws a page, counted from 0.
  using PrintingDelegate = std::function<void(PrintPage& page, int index)>;
  using PrintFinishDelegate = std::function<void()>;

  /// Queues `onFinish` after the last page.
  void Init(Window& owner, const Ref<TextResource>& title, PrintMode mode, PrintingDelegate handler,
            CommandInfo onFinish, int numberOfPages);
  /// `onFinish` may be empty.
  void Init(const std::string& title, PrintMode mode, PrintingDelegate handler,
            PrintFinishDelegate onFinish, int numberOfPages);

  const PrintingDelegate& Handler() const { return _handler; }
  /// False when the platform has refused the job, which is logged.
  bool IsOk() const { return _isOk; }

  /// The service asks for a page with this printable area.
  void OnCallback(int page, double x, double y, double width, double height);

 private:
  PrintingDelegate _handler;
  PrintFinishDelegate _finish;
  int _pages = 0;
  bool _isOk = true;
};

}  // namespace Quendry
