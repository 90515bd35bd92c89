#include "plexa/auth.h"

#include "base/crypto.h"
#include "base/log.h"
#include "base/random.h"
#include "base/scope_exit.h"
#include "base/settings.h"
#include "engine/system/device_id.h"
#include "frame/window/window.h"
#include "plexa/protocol/legacy_password.h"
#include "plexa/protocol/plexa_post.h"

namespace Quendry {
namespace {

constexpr size_t CipherKeyLength = 24;
constexpr size_t DeviceKeyLength = 8;

PlexaPost SignInPost(const std::string& username, const std::string& password) {
  const Ref<Window> window = Window::MainWindow();
  PlexaPost post{.Url = PlexaUrl(Auth::AuthWebsite), .SignedText = username + password};
  post.Form.Add("Username", username);
  post.Form.Add("Password", password);
  post.Form.Add("LegacyPassword", LegacyPassword(password));
  post.Form.Add("SoftwareId", window ? window->PlexaId() : "");
  post.Form.Add("DeviceName", Engine::DeviceId());
  post.Form.Add("DeviceKey", Auth::DeviceKey());
  return post;
}

}  // namespace

QueryRoutine Auth::LoginWithUsername(std::string username, std::string password,
                                     LoginResult result) {
  PlexaPost post;
  try {
    post = SignInPost(username, password);
  } catch (const CryptoError& failure) {
    Notify(result, nullptr, std::string("Exception: ") + failure.what());
    co_return false;
  }

  const Engine::HttpResponse response = co_await PostToPlexa(std::move(post));
  if (const OptionalText error = ReplyError(response)) {
    Notify(result, nullptr, error);
    co_return false;
  }
  const Ref<Auth> session = DeserializeObject<Auth>(response.Body);
  if (!session || session->auth_id.empty()) {
    Notify(result, nullptr, "Exception: the sign-in's reply is not a session");
    co_return false;
  }
  session->_loginUsername = username;
  session->_loginPassword = password;
  Notify(result, session, std::nullopt);
  co_return true;
}

const std::string& Auth::DeviceKey() {
  static const std::string key = NewCompactGuid().substr(0, DeviceKeyLength);
  return key;
}

std::string Auth::EncryptKey() {
  return Settings::Get(PlexaSettings::RequestKeyName);
}

std::string Auth::Encrypt(std::string_view text) {
  std::string key = Settings::Get(PlexaSettings::RequestKey);
  key.resize(CipherKeyLength, '\0');
  return Crypto::ToBase64(Crypto::EncryptTripleDesEcb(text, key));
}

void Auth::Read(PlexaRow& row) {
  row.Read("auth_id", auth_id);
  row.Read("user_id", user_id);
  row.Read("user_type", user_type);
  row.Read("software_id", software_id);
  row.Read("expires", expires);
  row.Read("device_key", device_key);
  row.Read("device_name", device_name);
  row.Read("email", email);
  row.Read("student_id", student_id);
}

Routine Auth::Renew() {
  // Two sign-ins at once would each replace the id that the other's query is about to send.
  while (_renewing) co_await NextFrame();
  if (!IsExpired() || _loginUsername.empty()) co_return;

  _renewing = true;
  const ScopeExit renewed([this] { _renewing = false; });
  const LoginResult adopt = [this](const Ref<Auth>& session, const OptionalText& error) {
    if (error) {
      LogInfo("The Plexa session could not be renewed: " + *error);
      return;
    }
    auth_id = session->auth_id;
    device_key = session->device_key;
    device_name = session->device_name;
    expires = session->expires;
  };
  co_await LoginWithUsername(_loginUsername, _loginPassword, adopt);
}

QueryChannel Auth::Student(std::string studentId) {
  return {this, QueryStudentWebsite, std::move(studentId)};
}

QueryChannel Auth::Teacher() {
  return {this, QueryTeacherWebsite};
}

QueryChannel Auth::Account() {
  return {this, QueryPlexaWebsite};
}

QueryChannel Auth::Limited() {
  return {nullptr, QueryPlexaWebsite};
}

QueryRoutine Auth::Query(std::string endpoint, std::string studentId, std::string function,
                         std::string types, QueryParameters parameters, QueryResult result) {
  return RunQuery({this, endpoint, studentId}, {function, types, parameters}, result);
}

QueryRoutine Auth::QueryStudent(std::string studentId, std::string function, std::string types,
                                QueryParameters parameters, QueryResult result) {
  return RunQuery(Student(studentId), {function, types, parameters}, result);
}

QueryRoutine Auth::QueryTeacher(std::string function, std::string types, QueryParameters parameters,
                                QueryResult result) {
  return RunQuery(Teacher(), {function, types, parameters}, result);
}

QueryRoutine Auth::QueryPlexa(std::string function, std::string types, QueryParameters parameters,
                              QueryResult result) {
  return RunQuery(Account(), {function, types, parameters}, result);
}

QueryRoutine Auth::SsoLimitedQuery(std::string function, std::string types,
                                   QueryParameters parameters, QueryResult result) {
  return RunQuery(Limited(), {function, types, parameters}, result);
}

QueryRoutine Auth::QueryDict(std::string endpoint, std::string studentId, std::string function,
                             std::string types, QueryParameters parameters,
                             QueryDictResult result) {
  return QueryRecords<TextDictionary>({this, endpoint, studentId}, {function, types, parameters},
                                      result);
}

QueryRoutine Auth::QueryStudentDict(std::string studentId, std::string function, std::string types,
                                    QueryParameters parameters, QueryDictResult result) {
  return QueryDict(QueryStudentWebsite, studentId, function, types, parameters, result);
}

QueryRoutine Auth::QueryTeacherDict(std::string function, std::string types,
                                    QueryParameters parameters, QueryDictResult result) {
  return QueryDict(QueryTeacherWebsite, "", function, types, parameters, result);
}

QueryRoutine Auth::QueryIfNotExist(std::string endpoint, std::string studentId, ServerCall find,
                                   ServerCall insert, QueryResult result) {
  return RunFindOrInsert({this, endpoint, studentId}, find, insert, result);
}

QueryRoutine Auth::QueryStudentIfNotExist(std::string studentId, ServerCall find, ServerCall insert,
                                          QueryResult result) {
  return RunFindOrInsert(Student(studentId), find, insert, result);
}

QueryRoutine Auth::QueryTeacherIfNotExist(ServerCall find, ServerCall insert, QueryResult result) {
  return RunFindOrInsert(Teacher(), find, insert, result);
}

QueryRoutine Auth::SsoLimitedQueryIfNotExist(ServerCall find, ServerCall insert,
                                             QueryResult result) {
  return RunFindOrInsert(Limited(), find, insert, result);
}

}  // namespace Quendry
