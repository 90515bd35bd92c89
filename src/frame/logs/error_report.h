#pragma once

#include <string>

#include "base/routine.h"

namespace Quendry {

class Auth;

/// Reports one error text to Plexa, which counts how often each has been seen in each version.
Routine LogErrorToPlexa(Ref<Auth> auth, std::string version, std::string error);

}  // namespace Quendry
