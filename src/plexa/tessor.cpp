#include "plexa/tessor.h"

namespace Quendry {
namespace {

struct Launch {
  Ref<RoutineScheduler> Runner;
  Ref<Auth> Session;
  std::optional<PlexaActiveUsers> ActiveUser;
};

Launch& TheLaunch() {
  static Launch launch;
  return launch;
}

}  // namespace

const Ref<RoutineScheduler>& Tessor::NativeObjectToRunCoroutine() {
  return TheLaunch().Runner;
}

void Tessor::SetNativeObjectToRunCoroutine(Ref<RoutineScheduler> runner) {
  TheLaunch().Runner = std::move(runner);
}

const Ref<Auth>& Tessor::PlexaAuth() {
  return TheLaunch().Session;
}

void Tessor::SetPlexaAuth(Ref<Auth> session) {
  TheLaunch().Session = std::move(session);
}

const std::optional<PlexaActiveUsers>& Tessor::PlexaActiveUser() {
  return TheLaunch().ActiveUser;
}

void Tessor::SetPlexaActiveUser(std::optional<PlexaActiveUsers> launch) {
  TheLaunch().ActiveUser = std::move(launch);
}

}  // namespace Quendry
