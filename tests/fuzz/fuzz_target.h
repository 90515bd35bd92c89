#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// Each fuzzer defines this, and lets no exception out that the code under test may not throw.
void Fuzz(std::string_view bytes);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}
