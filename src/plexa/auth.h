#pragma once

#include "plexa/protocol/record_queries.h"

namespace Quendry {

/// A signed-in session with the Plexa server, and the entry to its row queries. It lives in memory
/// only. Its fields are named after the keys of the sign-in's reply.
///
/// `RunQuery` and `RunFindOrInsert` say what queries deliver. `FetchRows` reads a whole reply.
class Auth : public Object {
 public:
  using LoginResult = std::function<void(const Ref<Auth>& session, const OptionalText& error)>;
  using QueryResult = ReplyCallback;
  using QueryDictResult = RecordCallback<TextDictionary>;

  /// Endpoints, as paths below the server's base address.
  static constexpr char AuthWebsite[] = "/utils/auth.php";
  static constexpr char QueryStudentWebsite[] = "/utils/authQueryS.php";
  static constexpr char QueryTeacherWebsite[] = "/utils/authQueryT.php";
  static constexpr char QueryPlexaWebsite[] = "/utils/authPlexa.php";

  /// Signs in, and calls back once: with a new session, which it stores nowhere, or with an error.
  static QueryRoutine LoginWithUsername(std::string username, std::string password,
                                        LoginResult result);

  /// Eight hexadecimal digits, the same for one run of the program.
  static const std::string& DeviceKey();
  /// The name by which the server knows the shared request key.
  static std::string EncryptKey();
  /// The `Security` value of a text. Throws `CryptoError` when the cipher is unavailable.
  static std::string Encrypt(std::string_view text);

  /// Reads a row as a record or a `TextDictionary`. Logs an unreadable one, and gives none.
  template <class T>
  static RecordOf<T> DeserializeObject(std::string_view text) {
    return ReadRecord<T>(text);
  }

  void Read(PlexaRow& row);
  bool IsStudent() const { return user_type == "S"; }
  bool IsExpired() const { return DateTime::UtcNow() > expires; }

  /// When the session has expired, tries one new sign-in with the same name and password.
  Routine Renew();

  QueryChannel Student(std::string studentId);
  QueryChannel Teacher();
  QueryChannel Account();
  /// The channel that needs no session.
  static QueryChannel Limited();

  QueryRoutine Query(std::string endpoint, std::string studentId, std::string function,
                     std::string types, QueryParameters parameters, QueryResult result);
  QueryRoutine QueryStudent(std::string studentId, std::string function, std::string types,
                            QueryParameters parameters, QueryResult result);
  QueryRoutine QueryTeacher(std::string function, std::string types, QueryParameters parameters,
                            QueryResult result);
  QueryRoutine QueryPlexa(std::string function, std::string types, QueryParameters parameters,
                          QueryResult result);
  static QueryRoutine SsoLimitedQuery(std::string function, std::string types,
                                      QueryParameters parameters, QueryResult result);

  QueryRoutine QueryDict(std::string endpoint, std::string studentId, std::string function,
                         std::string types, QueryParameters parameters, QueryDictResult result);
  QueryRoutine QueryStudentDict(std::string studentId, std::string function, std::string types,
                                QueryParameters parameters, QueryDictResult result);
  QueryRoutine QueryTeacherDict(std::string function, std::string types, QueryParameters parameters,
                                QueryDictResult result);

  QueryRoutine QueryIfNotExist(std::string endpoint, std::string studentId, ServerCall find,
                               ServerCall insert, QueryResult result);
  QueryRoutine QueryStudentIfNotExist(std::string studentId, ServerCall find, ServerCall insert,
                                      QueryResult result);
  QueryRoutine QueryTeacherIfNotExist(ServerCall find, ServerCall insert, QueryResult result);
  static QueryRoutine SsoLimitedQueryIfNotExist(ServerCall find, ServerCall insert,
                                                QueryResult result);

  std::string auth_id;
  std::string user_id;
  /// "S" for a student; anything else is a teacher's account.
  std::string user_type;
  std::string software_id;
  /// In UTC.
  DateTime expires;
  std::string device_key;
  std::string device_name;
  std::string email;
  /// Empty for a teacher.
  std::string student_id;

 private:
  std::string _loginUsername;
  std::string _loginPassword;
  bool _renewing = false;
};

}  // namespace Quendry
