#pragma once

#include <string>

#include "base/namespaces.h"

namespace Base {

/// The program's version, such as "1.0.0".
std::string ProgramVersion();

}  // namespace Base
