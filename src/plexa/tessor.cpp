#include "plexa/tessor.h"

namespace Quendry {
namespace {

struct Launch {
  Ref<RoutineScheduler> Runner;
  Ref<Auth> Session;
  std::optional<PlexaActiveUsers> ActiveUser;
  Ref<BasePreferences> Preferences;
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

const Ref<BasePreferences>& Tessor::GetBasePreferences() {
  return TheLaunch().Preferences;
}

void Tessor::SetBasePreferences(Ref<BasePreferences> preferences) {
  TheLaunch().Preferences = std::move(preferences);
}

}  // namespace Quendry
