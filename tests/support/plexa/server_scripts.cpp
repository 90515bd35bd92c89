/*
 * Answers a request by its path: a sign-in opens a session, the query scripts run a row function,
 * and the others read or store objects or give set replies. Queries and storage first recompute
 * the request's proof from its fields, then check the session, and only then touch the tables or
 * buckets. The session map that they look in is filled by a sign-in alone, so that has to come
 * first. A refusal is an ordinary body that begins with "Exception:", so a caller sees it only by
 * reading the text.
 */
#include "support/plexa/server_scripts.h"

#include <openssl/evp.h>

#include <memory>

#include "support/plexa/plexa_server.h"

namespace Testing {
namespace {

using nlohmann::json;

constexpr char BadSecurity[] = "Exception: security check failed";
constexpr char BadSession[] = "Exception: unknown session";
// A function asked for with this prefix runs without a signed-in session. `Query` cuts the prefix
// off before it looks the function up.
constexpr std::string_view LimitedPrefix = "SSO_";

std::string Text(const ServerRequest& request, std::string_view field) {
  return request.Field(field).value_or("");
}

// Changes the pointer's type and nothing else: the bytes stay the caller's, and their number has
// to be passed separately.
const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// Written against OpenSSL directly, so that a fault in the app's cipher cannot cancel itself out.
std::string ExpectedSecurity(const std::string& plain) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding lengthens the text by up to one whole block. In this cipher's blocks of 8 bytes, a
  // text of 16 bytes becomes 24.
  std::vector<unsigned char> cipher(plain.size() + EVP_MAX_BLOCK_LENGTH);
  int length = 0;
  int padding = 0;
  // ECB has no initialization vector, hence the null. OpenSSL reads 24 bytes of key whatever the
  // view's length, so the key must have at least that many.
  EVP_EncryptInit_ex(context.get(), EVP_des_ede3_ecb(), nullptr, Bytes(PlexaServer::RequestKey),
                     nullptr);
  EVP_EncryptUpdate(context.get(), cipher.data(), &length, Bytes(plain),
                    static_cast<int>(plain.size()));
  // The last block goes behind the `length` bytes already written, which makes the ciphertext
  // `length + padding` bytes long.
  EVP_EncryptFinal_ex(context.get(), cipher.data() + length, &padding);

  // Base64 makes four characters of three bytes and `EVP_EncodeBlock` adds a null, so twice the
  // size is ample: 24 bytes give 32 characters. The returned size leaves the null out, and so does
  // the string.
  std::vector<unsigned char> encoded(cipher.size() * 2);
  const int size = EVP_EncodeBlock(encoded.data(), cipher.data(), length + padding);
  return {encoded.begin(), encoded.begin() + size};
}

// A request without the field fails too, since an empty optional equals no string.
bool Signs(const ServerRequest& request, const std::string& plain) {
  return request.Field("Security") == ExpectedSecurity(plain);
}

bool SignsWithNamedKey(const ServerRequest& request, const std::string& plain) {
  return Signs(request, plain) && request.Field("SecurityKey") == PlexaServer::RequestKeyName;
}

// Wants one parameter for each letter: `s` takes a string, `i` an integer and `d` any number,
// while null fits whatever the letter. So ["a", 3] fits "si" but not "ss". A missing list arrives
// as JSON null, whose size is 0, and fits an empty list of types.
bool FitsTypes(const json& parameters, std::string_view types) {
  if (parameters.size() != types.size()) return false;
  for (size_t i = 0; i < types.size(); ++i) {
    const json& value = parameters.at(i);
    const bool fits = (types[i] == 's' && value.is_string()) ||
                      (types[i] == 'i' && value.is_number_integer()) ||
                      (types[i] == 'd' && value.is_number());
    if (!fits && !value.is_null()) return false;
  }
  return true;
}

// Tells which storage calls `Storage` answers without a session. `Key` decides when there is one,
// otherwise `Prefix`; a record with neither is no public read.
bool IsPublicRead(const std::string& function, const json& request) {
  const bool reads =
      function == "ListObjects" || function == "HeadObject" || function.starts_with("GetObject");
  return reads && request.value("Bucket", "") == "quendryplexa" &&
         request.value("Key", request.value("Prefix", "")).starts_with("Software/");
}

}  // namespace

std::optional<std::string> ServerScripts::Answer(const ServerRequest& request) {
  const std::string& path = request.Path;
  if (path == PlexaServer::SignInPath) return SignIn(request);
  if (path == "/utils/authQueryS.php") return Query(request, ServerLevel::Student);
  if (path == "/utils/authQueryT.php") return Query(request, ServerLevel::Teacher);
  if (path == "/utils/authPlexa.php") return Query(request, ServerLevel::Account);
  if (path == "/utils/authS3.php") return Storage(request);
  if (path == "/utils/getip.php") return "127.0.0.1";
  if (path == "/utils/email.php") return Email(request);
  if (path == "/utils/polly.php") return Speech(request);
  if (path == "/utils/dynamodb.php" || path == "/utils/simpledb.php") return "{}\n";
  if (path == "/email_scripts/app_error.php") return "Success";

  // What follows the prefix is the object's key in the map. An unknown key falls through to the
  // empty answer, as an unknown path does.
  if (path.starts_with(PlexaServer::DownloadPath)) {
    const auto found = Buckets.Objects.find(path.substr(PlexaServer::DownloadPath.size()));
    if (found != Buckets.Objects.end()) return found->second.Bytes;
  }
  return std::nullopt;
}

std::string ServerScripts::SignIn(const ServerRequest& request) {
  const std::string name = Text(request, "Username");
  const std::string password = Text(request, "Password");
  if (!SignsWithNamedKey(request, name + password)) return BadSecurity;
  std::optional<json> session = FindAccount(name, password);
  if (!session) return "Exception: wrong user name or password";

  // The counter goes on after `DropSessions`, so an id that was dropped is not given out again.
  // The first is "session-1".
  const std::string id = "session-" + std::to_string(++_lastSession);
  session->update({{"auth_id", id},
                   {"software_id", Text(request, "SoftwareId")},
                   {"expires", SessionExpiry},
                   {"device_key", Text(request, "DeviceKey")},
                   {"device_name", Text(request, "DeviceName")}});
  _sessions[id] = *session;
  return session->dump();
}

std::optional<json> ServerScripts::FindAccount(const std::string& name,
                                               const std::string& password) {
  // Rows are taken by value because `[]` adds a null for a missing column, which must not get into
  // the table. This table is tried first, so it wins when both know the name and password.
  for (json user : Tables.Rows("users")) {
    if ((user["username"] == name || user["email"] == name) && user["password"] == password) {
      return json{{"user_id", user["user_id"]}, {"user_type", "T"}, {"email", user["email"]}};
    }
  }
  for (json student : Tables.Rows("students")) {
    // An empty password is refused here even for a student whose stored one is empty.
    if (student["username"] == name && !password.empty() && student["home_password"] == password) {
      return json{{"user_id", student["plexa_id"]},
                  {"user_type", "S"},
                  {"student_id", student["student_id"]}};
    }
  }
  return std::nullopt;
}

std::string ServerScripts::Query(const ServerRequest& request, ServerLevel level) {
  const std::string sessionId = Text(request, "AuthId");
  std::string name = request.Function();
  // The proof covers the name as it was sent, so it has to be checked before the prefix is cut
  // off.
  if (!SignsWithNamedKey(request, sessionId + name)) return BadSecurity;

  const bool limited = name.starts_with(LimitedPrefix);
  if (limited) {
    // A limited call carries this fixed id in place of a session's, and is answered at the account
    // endpoint alone.
    if (sessionId != "AMW_ATSPZKS" || level != ServerLevel::Account) return BadSession;
    name.erase(0, LimitedPrefix.size());
  } else if (!_sessions.contains(sessionId)) {
    return BadSession;
  } else if (level == ServerLevel::Student && _sessions.at(sessionId).at("user_type") != "S" &&
             !request.Field("StudentId")) {
    // A student's session already says which student is meant; another account has to name one to
    // use the student endpoint.
    return "Exception: no student named";
  }

  const std::string types = Text(request, "ParamTypes");
  const json parameters = request.Json("ParamList");
  if (!FitsTypes(parameters, types)) return "Exception: the parameters do not fit " + types;
  for (const ServerFunction& function : ServerFunctions()) {
    // The same name can be listed with several lists of types, so both have to match. A limited
    // call finds the function at whatever level it is listed.
    if (function.Name == name && function.Types == types && (limited || function.Level == level)) {
      return Tables.Run(function, parameters);
    }
  }
  return "Exception: no function " + name + " [" + types + "] at " + request.Path;
}

std::string ServerScripts::Storage(const ServerRequest& request) {
  const std::string function = request.Function();
  // The proof covers the text of `Request` as it was sent. JSON that was parsed and written again
  // could differ in blanks or order and would not match.
  if (!SignsWithNamedKey(request, function + Text(request, "Request"))) return BadSecurity;
  const json record = request.Json("Request");
  if (!_sessions.contains(Text(request, "AuthId")) && !IsPublicRead(function, record)) {
    return BadSession;
  }
  return Buckets.Run(function, record, Text(request, "datafile"));
}

std::string ServerScripts::Email(const ServerRequest& request) const {
  const std::string plain = Text(request, "Subject") + Text(request, "To") + Text(request, "Body");
  return Signs(request, plain) ? "Success" : BadSecurity;
}

std::string ServerScripts::Speech(const ServerRequest& request) const {
  const json task = {
      {"TaskId", "task-1"}, {"TaskStatus", "scheduled"}, {"CreationTime", "0000-00-00 00:00:00"}};
  // The list of tasks is answered before the proof is looked at, so it needs none.
  if (request.Field("ListSpeechSynthesisTasksRequest")) return json::array({task}).dump();

  // The field that is present chooses between audio at once and a task for later. The proof covers
  // just the text inside it.
  const bool atOnce = request.Field("SynthesizeSpeechRequest").has_value();
  const std::string text =
      request.Json(atOnce ? "SynthesizeSpeechRequest" : "StartSpeechSynthesisTaskRequest")
          .value("Text", "");
  if (!Signs(request, text)) return BadSecurity;
  return atOnce ? "audio of " + text : task.dump();
}

}  // namespace Testing
