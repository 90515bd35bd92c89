#pragma once

/// The base library is the vocabulary of the whole program, so every layer uses it unqualified.
namespace Base {}

namespace Engine {
using namespace Base;
}
namespace Quendry {
using namespace Base;
}
namespace Vesk {
using namespace Quendry;
}
