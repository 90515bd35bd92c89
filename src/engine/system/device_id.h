#pragma once

#include <string>

namespace Engine {

/// 32 hexadecimal digits that tell this device from others. They are made up at the first call and
/// kept in the data folder; if that fails, it is logged and they last for this run.
std::string DeviceId();

}  // namespace Engine
