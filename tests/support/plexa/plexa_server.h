#pragma once

#include <chrono>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/plexa/server_request.h"

namespace Testing {

/// The ways in which the stand-in server can be told to misbehave. Unless one says otherwise, the
/// request is not carried out.
enum class ServerFault {
  /// Status 500, with a body that looks like a row.
  Status500,
  /// The line "Exception: refused", without a line feed.
  ExceptionLine,
  /// An HTML error page with status 200.
  HtmlPage,
  /// The connection is closed before the announced reply.
  CutConnection,
  /// Carried out; half of the reply is sent and the rest never comes.
  Stall,
  /// Carried out; the reply comes a byte at a time, so that it splits inside UTF-8 characters, with
  /// no announced length and no last line feed.
  ByteByByte,
};

/// A stand-in for the Plexa server: real HTTP on a loopback port, answered on threads of its own.
/// It checks each request's proof, keeps rows and objects, and records what it was asked.
/// server_functions.cpp lists its functions, tables and columns. Tests use it through `TestCloud`,
/// which also points the app at it.
///
/// A `function` below is a request's `Function` field or, where it has none, its path.
class PlexaServer {
 public:
  static constexpr std::string_view RequestKey =
      "0f1e2d3c4b5a69788796a5b4c3d2e1f000112233445566778899aabbccddeeff";
  static constexpr std::string_view RequestKeyName = "stand-in-1";
  static constexpr char SignInPath[] = "/utils/auth.php";
  /// A stored object can be fetched from this path followed by "bucket/key".
  static constexpr std::string_view DownloadPath = "/objects/";
  static constexpr int Always = std::numeric_limits<int>::max();

  struct Options {
    /// 0 takes any free port.
    int Port = 0;
    /// With both PEM files given, the server speaks https.
    std::string CertificateFile = {};
    std::string KeyFile = {};
  };

  PlexaServer();
  explicit PlexaServer(const Options& options);
  ~PlexaServer();

  /// The base address, without a final slash.
  const std::string& Address() const;

  /// Adds an account and returns its `user_id`.
  std::string AddTeacher(const std::string& username, const std::string& password,
                         const std::string& email = "");
  /// Adds a student, who can sign in when given a password, and returns the `student_id`.
  std::string AddStudent(const std::string& teacherId, const std::string& username,
                         const std::string& password = "");
  /// Adds a row, and returns it with the id that the table gave it.
  nlohmann::json AddRow(const std::string& table, const nlohmann::json& row);
  /// The table's rows as a JSON array.
  nlohmann::json Rows(const std::string& table) const;
  /// Replaces the table's rows by those of a JSON array.
  void SetRows(const std::string& table, const nlohmann::json& rows);
  /// Fixes the time with which rows are stamped ("yyyy-MM-dd HH:mm:ss", UTC).
  void SetNow(const std::string& now);

  void PutObject(const std::string& bucket, const std::string& key, const std::string& bytes,
                 const ServerRequest::Pairs& tags = {});
  std::optional<std::string> GetObject(const std::string& bucket, const std::string& key) const;

  /// The requests received so far, in order, and the `function` of each.
  std::vector<ServerRequest> Requests() const;
  std::vector<std::string> Functions() const;
  void ClearRequests();

  /// Misbehaves on `times` calls of the function, after letting `skip` of them pass. An empty
  /// function stands for every request.
  void Misbehave(const std::string& function, ServerFault fault, int times = 1, int skip = 0);
  /// Answers calls of the function, or requests for any path, with this body and status instead of
  /// carrying them out. With a status from 300 to 399 the body is the address redirected to.
  void Reply(const std::string& function, const std::string& body, int times = 1, int status = 200);
  /// Ends all misbehaviour, canned replies and delays.
  void Behave();
  /// Waits this long, in real time, before each reply.
  void SetDelay(std::chrono::milliseconds delay);
  /// Records requests but neither carries them out nor answers until `Release`.
  void Hold();
  void Release();

  /// Sets the `expires` of sessions opened from now on; a past time gives an expired sign-in.
  void SetSessionExpiry(const std::string& expires);
  /// Forgets all sessions: their queries are refused with an "Exception" line.
  void DropSessions();

 private:
  class Listener;
  std::unique_ptr<Listener> _listener;
};

}  // namespace Testing
