#pragma once

namespace Quendry {

enum class PrintMode { Portrait, Landscape };

}  // namespace Quendry
