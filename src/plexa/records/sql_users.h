#pragma once

#include "plexa/auth.h"

namespace Quendry {

/// A teacher's account on the Plexa server, with the calls on the table of accounts. The `Sso`
/// forms need no session.
class SqlUsers : public Object {
 public:
  enum class UserType { User, Manager, Admin, LockedUser, DistrictAdmin, SchoolAdmin, EvalUser };
  enum class LoginType { Email, Username };

  using UserQueryResult = std::function<void(const Ref<SqlUsers>& user, const OptionalText& error)>;
  using CreateUniqueUsernameResult =
      std::function<void(const OptionalText& username, const OptionalText& error)>;
  using UserResult = ReplyCallback;

  /// What a new account is made of.
  struct NewUser {
    OptionalText Email;
    OptionalText Username;
    OptionalText FirstName;
    OptionalText LastName;
    OptionalText Password;
    UserType Type = UserType::User;
  };

  /// What an account's owner or administrator can edit.
  struct Profile {
    std::string Email;
    std::string Username;
    std::string FirstName;
    std::string LastName;
    bool SoundEffects = false;
    uint8_t IconStyle = 0;
    uint8_t IconColor = 0;
    UserType Type = UserType::User;
  };

  static constexpr char TableName[] = "users";
  static constexpr char DatabaseName[] = "quendry_plexa";

  /// Whether the text is a plain address: a local part, "@" and a domain, with a dot somewhere.
  static bool IsValidEmail(std::string_view email);
  /// Whether the text is made of ASCII letters, digits, blanks and hyphens, and is not empty.
  static bool IsValidUsername(std::string_view username);

  // Look-ups that call back with each account or error, and not at all when they find nothing.

  static QueryRoutine QueryByEmail(Ref<Auth> session, std::string email, UserQueryResult result);
  static QueryRoutine SsoQueryByEmail(std::string email, UserQueryResult result);
  static QueryRoutine QueryByUserId(Ref<Auth> session, std::string userId, UserQueryResult result);
  static QueryRoutine SsoQueryByUserId(std::string userId, UserQueryResult result);
  static QueryRoutine QueryByUsernameOrEmail(Ref<Auth> session, std::string login,
                                             UserQueryResult result);
  static QueryRoutine SsoQueryByUsernameOrEmail(std::string login, UserQueryResult result);

  // Calls that pass the server's reply on as it comes.

  static QueryRoutine GetUsersByDistrict(Ref<Auth> session, OptionalText districtId,
                                         Auth::QueryResult result);
  static QueryRoutine QueryForAccount(Ref<Auth> session, OptionalText entry, LoginType type,
                                      Auth::QueryResult result);
  /// Finds accounts other than `userId` that have the name or the address.
  static QueryRoutine QueryForAccount(Ref<Auth> session, std::string email, std::string username,
                                      std::string userId, Auth::QueryResult result);
  static QueryRoutine QueryForAccountHazy(Ref<Auth> session, std::string email,
                                          std::string username, Auth::QueryResult result);
  /// The account gets a verification code, unless it is `verified` or its mail domain is trusted.
  static QueryRoutine InsertUser(Ref<Auth> session, NewUser user, bool verified,
                                 Auth::QueryResult result);
  static QueryRoutine SsoInsertUser(NewUser user, bool verified, Auth::QueryResult result);
  static QueryRoutine InsertDistrictUser(Ref<Auth> session, NewUser user, OptionalText districtId,
                                         Auth::QueryResult result);
  static QueryRoutine MergeUserReferences(Ref<Auth> session, std::string tableName,
                                          std::string fromId, std::string toId,
                                          Auth::QueryResult result);
  static QueryRoutine DeleteUser(Ref<Auth> session, std::string userId, Auth::QueryResult result);

  /// Adds all of them, whatever fails, and calls back once: with "Success" or the last error.
  static QueryRoutine AddUsersToDistrict(Ref<Auth> session, std::vector<Ref<SqlUsers>> users,
                                         OptionalText districtId, Auth::QueryResult result);
  /// Tries the name, then the name with 01, 02 and so on. Calls back once: with the first that is
  /// free, or with the error of a failed look-up.
  static QueryRoutine CreateUniqueUsername(std::string baseUsername,
                                           CreateUniqueUsernameResult result);

  // Changes of this account. The record takes the new values when the server confirms them, and
  // `result` gets every delivery after that. Those that return nothing start their own routine.

  /// The password lasts for a day; an empty one takes the pending one away.
  void SetTemporaryPassword(Ref<Auth> session, OptionalText tempPassword, UserResult result);
  /// Fetches `verification_code`.
  void CheckForVerification(Ref<Auth> session, UserResult result);
  /// Also ends a temporary password. After an error, `result` gets nothing but further errors.
  void UpdatePassword(Ref<Auth> session, std::string newPassword, UserResult result);
  QueryRoutine VerifyUser(Ref<Auth> session, UserResult result);
  QueryRoutine SsoVerifyUser(UserResult result);
  /// A new mail address gets a verification code, unless it is `verified`.
  QueryRoutine UpdateProfile(Ref<Auth> session, Profile profile, bool verified, UserResult result);
  QueryRoutine UpdateName(Ref<Auth> session, std::string firstName, std::string lastName,
                          UserResult result);
  QueryRoutine SsoUpdateName(std::string firstName, std::string lastName, UserResult result);
  QueryRoutine UpdateDistrictId(Ref<Auth> session, OptionalText districtId);
  QueryRoutine SsoUpdateDistrictId(OptionalText districtId);
  QueryRoutine UpdateDataRetention(Ref<Auth> session, int months, UserResult result);
  QueryRoutine UpdateChangeLog(Ref<Auth> session, DateTime date);
  QueryRoutine UpdatePrivacyAgreement(Ref<Auth> session, DateTime date);
  QueryRoutine UpdateTermsOfUse(Ref<Auth> session, DateTime date);

  void Read(PlexaRow& row);

  std::string user_id;
  OptionalText username;
  OptionalText email;
  OptionalText first_name;
  OptionalText last_name;
  OptionalText password;
  std::optional<DateTime> password_creation_date;
  /// None once the mail address is verified.
  OptionalText verification_code;
  OptionalText temp_password;
  /// In UTC.
  std::optional<DateTime> temp_pass_expiration;
  /// A `UserType`.
  int is_admin = 0;
  OptionalText district_id;
  int data_retention_months = 0;
  std::optional<DateTime> privacy_agreement;
  std::optional<DateTime> terms_of_use;
  std::optional<DateTime> change_log;
  int sound_effects = 0;
  int icon_style = 0;
  int icon_color = 0;
  int sadmin_full_struct = 0;

 private:
  static constexpr int VerificationCodeLength = 10;

  static ServerCall InsertCall(std::string function, const NewUser& user, bool verified);

  /// Runs a call whose last parameter is this account's id, and keeps the record alive meanwhile.
  QueryRoutine Change(QueryChannel channel, ServerCall call, ReplyCallback result);
  QueryRoutine ChangeName(QueryChannel channel, std::string function, std::string firstName,
                          std::string lastName, UserResult result);
  QueryRoutine ChangeStamp(Ref<Auth> session, std::string function,
                           std::optional<DateTime> SqlUsers::* stamp, DateTime date);
};

}  // namespace Quendry
