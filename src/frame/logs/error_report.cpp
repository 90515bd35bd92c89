#include "frame/logs/error_report.h"

#include "base/numbers.h"
#include "plexa/auth.h"

namespace Quendry {

Routine LogErrorToPlexa(Ref<Auth> auth, std::string version, std::string error) {
  const QueryParameters report{auth->software_id, version, error};
  const FetchedRows<TextDictionary> found =
      co_await FetchRows<TextDictionary>(auth->Teacher(), {"GetErrorLog", "sss", report});
  if (!found.Succeeded()) co_return;

  RecordOf<TextDictionary> known = found.Last();
  if (!known) {
    co_await auth->QueryTeacher("InsertErrorLog", "sss", report, {});
  } else if (const auto count = ParseInt((*known)["count"]); count && known->contains("error_id")) {
    co_await auth->QueryTeacher("UpdateErrorLog", "iss",
                                {int64_t{*count} + 1, known->at("error_id"), auth->software_id},
                                {});
  }
}

}  // namespace Quendry
