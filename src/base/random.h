#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "base/namespaces.h"

namespace Base {

/// Pseudo-random numbers for shuffles and effects; never for secrets or ids.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed) : _engine(seed) {}

  /// The program's one generator, seeded by the system. Tests `Seed` it.
  static RandomGenerator& Shared();

  void Seed(uint64_t seed) { _engine.seed(seed); }

  /// From 0 up to but excluding `limit`; 0 when `limit` is not positive.
  int Next(int limit) { return Next(0, limit); }

  /// From `first` up to but excluding `limit`; `first` when that range is empty.
  int Next(int first, int limit);

  /// From 0 up to but excluding 1.
  double NextDouble();

 private:
  std::mt19937_64 _engine;
};

/// A new random GUID in lower case: 36 characters with hyphens, or 32 digits without.
std::string NewGuid();
std::string NewCompactGuid();

}  // namespace Base
