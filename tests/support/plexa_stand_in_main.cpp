// Runs the stand-in Plexa server by hand: plexa_stand_in [port]. What it stores ends with it.

#include <fmt/format.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <thread>

#include "base/numbers.h"
#include "plexa/protocol/plexa_post.h"
#include "support/plexa/plexa_server.h"
#include "support/test_cloud.h"

namespace {

using Testing::PlexaServer;
using Testing::TestCloud;

constexpr int DefaultPort = 8470;

void PrintInstructions(const PlexaServer& server) {
  namespace Keys = Quendry::PlexaSettings;
  // The names come from the app's own constants, so the printed text stays in step with the
  // settings that the app reads.
  const nlohmann::json settings = {{Keys::Address, server.Address()},
                                   {Keys::RequestKey, PlexaServer::RequestKey},
                                   {Keys::RequestKeyName, PlexaServer::RequestKeyName}};
  fmt::print("Put this in ~/.config/veskora/settings.json:\n{}\n", settings.dump(2));
  fmt::print("Sign in as {} with the password {}. Ctrl+C stops the server.\n",
             TestCloud::TeacherName, TestCloud::TeacherPassword);
}

// The server is a local of this function, so it lasts as long as the loop below runs. Only an
// exception or the end of the process leads out.
[[noreturn]] void Serve(int port) {
  PlexaServer server({.Port = port});
  const std::string teacher = server.AddTeacher(TestCloud::TeacherName, TestCloud::TeacherPassword);
  for (const char* student : {"Ann", "Ben", "Zoë"}) server.AddStudent(teacher, student);
  PrintInstructions(server);

  // `shown` counts the names already printed: with 3 printed and 5 in the list, this pass prints
  // the last two. The pause comes after each pass, so the first one is immediate.
  for (size_t shown = 0;; std::this_thread::sleep_for(std::chrono::milliseconds(200))) {
    const std::vector<std::string> functions = server.Functions();
    for (; shown < functions.size(); ++shown) fmt::print("{}\n", functions[shown]);
    // Output to a pipe or file is buffered, and the names would otherwise appear late.
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<int> port = argc > 1 ? Base::ParseInt(argv[1]) : DefaultPort;
  // An argument that gives no number ends the program before a server is made.
  if (!port) {
    fmt::print(stderr, "Usage: plexa_stand_in [port]\n");
    return 2;
  }
  try {
    Serve(*port);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}
