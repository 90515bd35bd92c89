/*
 * Builds the product, student and start time by which the server can find a run whose id is not
 * known. Uploads and downloads both derive it from the record, so the two look for the same row.
 */
#include "data/upload/record_address.h"

#include "data/tree/results.h"
#include "frame/window/window.h"
#include "plexa/auth.h"
#include "plexa/plexa_utils.h"
#include "plexa/tessor.h"

namespace Quendry {
namespace {

std::string CurrentProductId() {
  // The main window decides when there is one, even if its id is empty; the active Plexa user
  // counts only without a window.
  if (const Ref<Window> window = Window::MainWindow()) return window->PlexaId();
  return Tessor::PlexaActiveUser() ? Tessor::PlexaActiveUser()->software_id : "";
}

}  // namespace

std::optional<RecordAddress> RecordAddress::Of(const Results& record) {
  // The start time is part of the key, so a record whose start time changes no longer finds its
  // former row.
  RecordAddress address{CurrentProductId(), record.User() ? record.User()->PlexaStudentId() : "",
                        PlexaUtils::ToSql(record.StartTime().ToUniversalTime())};
  if (address.ProductId.empty() || address.StudentId.empty()) return std::nullopt;
  return address;
}

}  // namespace Quendry
