/*
 * Hands a page-by-page job to `NativePrinting`, which calls back into `OnCallback` with the page's
 * index and its printable area.
 */
#include "reports/print/print.h"

#include "base/strings.h"
#include "frame/logs/error.h"
#include "frame/window/window.h"
#include "reports/print/native_printing.h"
#include "resources/text_resource.h"

namespace Quendry {

void Print::Init(Window& owner, const Ref<TextResource>& title, PrintMode mode,
                 PrintingDelegate handler, CommandInfo onFinish, int numberOfPages) {
  // The weak reference keeps a waiting job from holding the window; if the window is gone, the
  // command is dropped.
  const auto queueFinish = [target = Weak(&owner), onFinish] {
    if (const Ref<Window> window = target.Live()) window->QueueCommand(onFinish);
  };
  Init(title->Text(), mode, std::move(handler), queueFinish, numberOfPages);
}

void Print::Init(const std::string& title, PrintMode mode, PrintingDelegate handler,
                 PrintFinishDelegate onFinish, int numberOfPages) {
  // These must be set before the service gets the callback, which reads them.
  _handler = std::move(handler);
  _finish = std::move(onFinish);
  _pages = numberOfPages;
  const std::optional<std::string> refusal =
      NativePrinting::InitPrint(title, mode == PrintMode::Landscape, numberOfPages,
                                std::bind_front(&Print::OnCallback, Ref(this).Shared()));
  _isOk = IsNullOrEmpty(refusal);
  if (!_isOk) Error::WriteLine(*refusal);
}

void Print::OnCallback(int page, double x, double y, double width, double height) {
  PrintPage printPage(Rect(x, y, width, height));
  _handler(printPage, page);
  // Pages count from 0, so a job of 3 finishes after page 2.
  if (page + 1 == _pages && _finish) _finish();
}

}  // namespace Quendry
