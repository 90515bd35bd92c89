/*
 * Keeps the one live host in a static pointer, which the constructor sets, the destructor clears
 * and Current reads.
 */
#include "engine/host/host.h"

#include <stdexcept>

namespace Engine {
namespace {

Host*& CurrentHost() {
  static Host* host = nullptr;
  return host;
}

}  // namespace

Host::Host() {
  if (CurrentHost()) throw std::logic_error("There is a host already");
  CurrentHost() = this;
}

Host::~Host() {
  CurrentHost() = nullptr;
}

Host& Host::Current() {
  if (!CurrentHost()) throw std::logic_error("There is no host");
  return *CurrentHost();
}

}  // namespace Engine
