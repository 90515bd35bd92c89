#include "plexa/records/sql_users.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/settings.h"
#include "base/strings.h"
#include "plexa/plexa_utils.h"
#include "plexa/protocol/plexa_post.h"

namespace Quendry {
namespace {

/// Whether the text is made of words joined by single dots, with none of the characters that have
/// a meaning of their own in a mail header.
bool IsDottedName(std::string_view text) {
  const auto isSpecial = [](unsigned char c) {
    return c <= ' ' || c == 0x7F ||
           std::string_view("()<>[]:;@\\,\"").find(c) != std::string_view::npos;
  };
  return std::ranges::none_of(text, isSpecial) && !text.empty() && !text.starts_with('.') &&
         !text.ends_with('.') && !Contains(text, "..");
}

bool HasTrustedDomain(const std::string& email) {
  return std::ranges::any_of(Split(Settings::Get(PlexaSettings::TrustedMailDomains), ','),
                             [&](const std::string& entry) {
                               const std::string domain = TrimStart(Trim(entry), "@");
                               return !domain.empty() && EndsWithIgnoreCase(email, "@" + domain);
                             });
}

QueryParameters AccountParameters(const SqlUsers::NewUser& user, const QueryParameters& further) {
  QueryParameters parameters = {user.Username, user.Email,    user.FirstName,
                                user.LastName, user.Password, static_cast<int>(user.Type)};
  parameters.insert(parameters.end(), further.begin(), further.end());
  return parameters;
}

}  // namespace

bool SqlUsers::IsValidEmail(std::string_view email) {
  const size_t at = email.find('@');
  return at != std::string_view::npos && Contains(email, ".") &&
         IsDottedName(email.substr(0, at)) && IsDottedName(email.substr(at + 1));
}

bool SqlUsers::IsValidUsername(std::string_view username) {
  return !username.empty() && PlexaUtils::Sanitize(username) == ToLower(username);
}

QueryRoutine SqlUsers::QueryByEmail(Ref<Auth> session, std::string email, UserQueryResult result) {
  return LookUpRecords<SqlUsers>(session->Account(), {"QueryByEmail", "s", {ToLower(email)}},
                                 result);
}

QueryRoutine SqlUsers::SsoQueryByEmail(std::string email, UserQueryResult result) {
  return LookUpRecords<SqlUsers>(Auth::Limited(), {"SSO_QueryByEmail", "s", {ToLower(email)}},
                                 result);
}

QueryRoutine SqlUsers::QueryByUserId(Ref<Auth> session, std::string userId,
                                     UserQueryResult result) {
  return LookUpRecords<SqlUsers>(session->Account(), {"QueryByUserId", "s", {userId}}, result);
}

QueryRoutine SqlUsers::SsoQueryByUserId(std::string userId, UserQueryResult result) {
  return LookUpRecords<SqlUsers>(Auth::Limited(), {"SSO_QueryByUserId", "s", {userId}}, result);
}

QueryRoutine SqlUsers::QueryByUsernameOrEmail(Ref<Auth> session, std::string login,
                                              UserQueryResult result) {
  return LookUpRecords<SqlUsers>(session->Account(),
                                 {"QueryByUsernameOrEmail", "ss", {login, login}}, result);
}

QueryRoutine SqlUsers::SsoQueryByUsernameOrEmail(std::string login, UserQueryResult result) {
  return LookUpRecords<SqlUsers>(Auth::Limited(),
                                 {"SSO_QueryByUsernameOrEmail", "ss", {login, login}}, result);
}

QueryRoutine SqlUsers::GetUsersByDistrict(Ref<Auth> session, OptionalText districtId,
                                          Auth::QueryResult result) {
  return session->QueryPlexa("GetUsersByDistrict", "s", {districtId}, result);
}

QueryRoutine SqlUsers::QueryForAccount(Ref<Auth> session, OptionalText entry, LoginType type,
                                       Auth::QueryResult result) {
  const char* function =
      type == LoginType::Email ? "QueryForAccountByEmail" : "QueryForAccountByUsername";
  return session->QueryPlexa(function, "s", {entry}, result);
}

QueryRoutine SqlUsers::QueryForAccount(Ref<Auth> session, std::string email, std::string username,
                                       std::string userId, Auth::QueryResult result) {
  return session->QueryPlexa("QueryByUsernameOrEmailNotId", "sss", {username, email, userId},
                             result);
}

QueryRoutine SqlUsers::QueryForAccountHazy(Ref<Auth> session, std::string email,
                                           std::string username, Auth::QueryResult result) {
  return session->QueryPlexa("QueryForAccountHazy", "ss", {email, username}, result);
}

ServerCall SqlUsers::InsertCall(std::string function, const NewUser& user, bool verified) {
  OptionalText code;
  if (!verified && !HasTrustedDomain(user.Email.value_or("")))
    code = PlexaUtils::GenerateCode(VerificationCodeLength);
  return {std::move(function), "sssssis", AccountParameters(user, {code})};
}

QueryRoutine SqlUsers::InsertUser(Ref<Auth> session, NewUser user, bool verified,
                                  Auth::QueryResult result) {
  return RunQuery(session->Account(), InsertCall("InsertIntoUsers", user, verified), result);
}

QueryRoutine SqlUsers::SsoInsertUser(NewUser user, bool verified, Auth::QueryResult result) {
  return RunQuery(Auth::Limited(), InsertCall("SSO_InsertIntoUsers", user, verified), result);
}

QueryRoutine SqlUsers::InsertDistrictUser(Ref<Auth> session, NewUser user, OptionalText districtId,
                                          Auth::QueryResult result) {
  return session->QueryPlexa("AddUserToDistrict", "sssssisi",
                             AccountParameters(user, {districtId, 0}), result);
}

QueryRoutine SqlUsers::MergeUserReferences(Ref<Auth> session, std::string tableName,
                                           std::string fromId, std::string toId,
                                           Auth::QueryResult result) {
  return session->QueryPlexa("MergeUserReferences_" + tableName, "ss", {fromId, toId}, result);
}

QueryRoutine SqlUsers::DeleteUser(Ref<Auth> session, std::string userId, Auth::QueryResult result) {
  return session->QueryPlexa("DeleteUser", "s", {userId}, result);
}

QueryRoutine SqlUsers::AddUsersToDistrict(Ref<Auth> session, std::vector<Ref<SqlUsers>> users,
                                          OptionalText districtId, Auth::QueryResult result) {
  bool succeeded = true;
  OptionalText error;
  for (const Ref<SqlUsers>& user : users) {
    succeeded &= co_await session->QueryPlexa(
        "AddUsersToDistrict", "sssssisi",
        {user->username, user->email, user->first_name, user->last_name, user->password,
         user->is_admin, districtId, user->sadmin_full_struct},
        KeepingError(error));
  }
  if (succeeded) {
    Notify(result, SuccessLine, std::nullopt);
  } else {
    Notify(result, std::nullopt, error.value_or(UnexplainedFailure));
  }
  co_return succeeded;
}

QueryRoutine SqlUsers::CreateUniqueUsername(std::string baseUsername,
                                            CreateUniqueUsernameResult result) {
  for (int suffix = 0;; ++suffix) {
    const std::string candidate =
        suffix == 0 ? baseUsername : fmt::format("{}{:02}", baseUsername, suffix);
    const auto owners =
        co_await FetchRows<SqlUsers>(Auth::Limited(), {"SSO_QueryByUsername", "s", {candidate}});
    if (!owners.Succeeded()) {
      Notify(result, std::nullopt, owners.Failure);
      co_return false;
    }
    if (owners.Rows.empty()) {
      Notify(result, candidate, std::nullopt);
      co_return true;
    }
  }
}

void SqlUsers::Read(PlexaRow& row) {
  row.Read("user_id", user_id);
  row.Read("username", username);
  row.Read("email", email);
  row.Read("first_name", first_name);
  row.Read("last_name", last_name);
  row.Read("password", password);
  row.Read("password_creation_date", password_creation_date);
  row.Read("verification_code", verification_code);
  row.Read("temp_password", temp_password);
  row.Read("temp_pass_expiration", temp_pass_expiration);
  row.Read("is_admin", is_admin);
  row.Read("district_id", district_id);
  row.Read("data_retention_months", data_retention_months);
  row.Read("privacy_agreement", privacy_agreement);
  row.Read("terms_of_use", terms_of_use);
  row.Read("change_log", change_log);
  row.Read("sound_effects", sound_effects);
  row.Read("icon_style", icon_style);
  row.Read("icon_color", icon_color);
  row.Read("sadmin_full_struct", sadmin_full_struct);
}

}  // namespace Quendry
