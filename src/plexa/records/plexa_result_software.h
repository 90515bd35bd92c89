#pragma once

#include "plexa/auth.h"

namespace Quendry {

/// The kinds of link that a product can offer.
enum class PlexaLinkTypes {
  None,
  Videos,
  AppStore,
  PlayStore,
  WindowsStore,
  MacStore,
  Cloud,
  GoogleForms
};

/// One of the maker's products, as the Plexa server lists it.
struct PlexaResultSoftware {
  using FindSoftwareDelegate = std::function<void(const std::optional<PlexaResultSoftware>& product,
                                                  const OptionalText& error)>;

  static constexpr char DatabaseName[] = "quendry_software";

  /// Calls back with the product or an error, which it also logs, and not at all when there is no
  /// such product.
  static QueryRoutine Find(Ref<Auth> session, std::string softwareId, FindSoftwareDelegate result);

  void Read(PlexaRow& row);

  std::string software_id;
  std::string title;
  std::string web_path;
  std::string web_prefix;
  /// The storage key of the product's icon.
  std::string s3_icon;
  /// 1 when the product's web pages lie in a folder named after its id in lower case.
  uint8_t own_folder = 0;
};

}  // namespace Quendry
