#include "engine/scene/polled_service.h"

#include <algorithm>
#include <vector>

#include "base/log.h"

namespace Engine {
namespace {

std::vector<PolledService*>& Services() {
  // Never freed: a service held by another static may end after this one would have.
  static auto* services = new std::vector<PolledService*>();
  return *services;
}

}  // namespace

PolledService::PolledService() {
  Services().push_back(this);
}

PolledService::~PolledService() {
  std::erase(Services(), this);
}

bool PolledService::PollAll() {
  bool busy = false;
  for (PolledService* service : std::vector(Services())) {
    const bool stillExists = std::ranges::find(Services(), service) != Services().end();
    if (stillExists) Guarded([&] { busy = service->Poll() || busy; });
  }
  return busy;
}

}  // namespace Engine
