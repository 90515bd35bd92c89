#include "plexa/records/plexa_result_software.h"

namespace Quendry {

QueryRoutine PlexaResultSoftware::Find(Ref<Auth> session, std::string softwareId,
                                       FindSoftwareDelegate result) {
  return LookUpRecords<PlexaResultSoftware>(session->Teacher(), {"GetSoftware", "s", {softwareId}},
                                            result, /*logPrefix=*/"");
}

void PlexaResultSoftware::Read(PlexaRow& row) {
  row.Read("software_id", software_id);
  row.Read("title", title);
  row.Read("web_path", web_path);
  row.Read("web_prefix", web_prefix);
  row.Read("s3_icon", s3_icon);
  row.Read("own_folder", own_folder);
}

}  // namespace Quendry
