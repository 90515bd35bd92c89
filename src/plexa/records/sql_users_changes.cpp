#include "base/strings.h"
#include "frame/window/window.h"
#include "plexa/plexa_utils.h"
#include "plexa/records/sql_users.h"

namespace Quendry {
namespace {

constexpr char ProfileError[] = "Update Profile error : ";

}  // namespace

QueryRoutine SqlUsers::Change(QueryChannel channel, ServerCall call, ReplyCallback result) {
  call.Parameters.push_back(user_id);
  co_return co_await RunQuery(std::move(channel), std::move(call), std::move(result));
}

void SqlUsers::SetTemporaryPassword(Ref<Auth> session, OptionalText tempPassword,
                                    UserResult result) {
  std::optional<DateTime> expiry;
  OptionalText expiryText;
  if (!IsNullOrEmpty(tempPassword)) {
    expiry = DateTime::UtcNow().AddDays(1);
    expiryText = expiry->ToString("yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
  }
  const auto change = [=, this] {
    temp_password = tempPassword;
    temp_pass_expiration = expiry;
  };
  Window::RunCoroutine(Change(session->Account(),
                              {"SetTemporaryPassword", "sss", {tempPassword, expiryText}},
                              WhenConfirmed(change, result)));
}

void SqlUsers::CheckForVerification(Ref<Auth> session, UserResult result) {
  const auto takeCode = [=, this](const OptionalText& row, const OptionalText& error) {
    if (row) {
      const Ref<SqlUsers> stored = Auth::DeserializeObject<SqlUsers>(*row);
      if (!stored) {
        Notify(result, std::nullopt, UnexplainedFailure);
        return;
      }
      verification_code = stored->verification_code;
    }
    Notify(result, row, error);
  };
  Window::RunCoroutine(Change(session->Account(), {"GetVerificationCode", "s"}, takeCode));
}

void SqlUsers::UpdatePassword(Ref<Auth> session, std::string newPassword, UserResult result) {
  const auto change = [=, this](const OptionalText& row, const OptionalText& error) {
    if (!error) {
      password = newPassword;
      temp_password.reset();
      temp_pass_expiration.reset();
    }
    Notify(result, row, error);
  };
  Window::RunCoroutine(Change(session->Account(), {"UpdatePassword", "ss", {newPassword}},
                              NothingButErrorsAfterOne(change)));
}

QueryRoutine SqlUsers::VerifyUser(Ref<Auth> session, UserResult result) {
  return Change(session->Account(), {"ClearVerificationCode", "s"},
                WhenConfirmed([this] { verification_code.reset(); }, result));
}

QueryRoutine SqlUsers::SsoVerifyUser(UserResult result) {
  return Change(Auth::Limited(), {"SSO_ClearVerificationCode", "s"},
                WhenConfirmed([this] { verification_code.reset(); }, result));
}

QueryRoutine SqlUsers::UpdateProfile(Ref<Auth> session, Profile profile, bool verified,
                                     UserResult result) {
  OptionalText code;
  if (!verified && !EqualsIgnoreCase(email.value_or(""), profile.Email))
    code = PlexaUtils::GenerateCode(VerificationCodeLength);
  const auto change = [=, this] {
    email = profile.Email;
    username = profile.Username;
    first_name = profile.FirstName;
    last_name = profile.LastName;
    sound_effects = profile.SoundEffects;
    icon_style = profile.IconStyle;
    icon_color = profile.IconColor;
    verification_code = code;
    is_admin = static_cast<int>(profile.Type);
  };
  const QueryParameters parameters = {profile.Username,
                                      profile.Email,
                                      profile.FirstName,
                                      profile.LastName,
                                      profile.SoundEffects,
                                      profile.IconStyle,
                                      profile.IconColor,
                                      code,
                                      static_cast<int>(profile.Type)};
  return Change(session->Account(), {"UpdateProfile", "ssssiiisis", parameters},
                WhenConfirmed(change, LoggingErrors(ProfileError, result)));
}

QueryRoutine SqlUsers::UpdateName(Ref<Auth> session, std::string firstName, std::string lastName,
                                  UserResult result) {
  return ChangeName(session->Account(), "UpdateName", firstName, lastName, result);
}

QueryRoutine SqlUsers::SsoUpdateName(std::string firstName, std::string lastName,
                                     UserResult result) {
  return ChangeName(Auth::Limited(), "SSO_UpdateName", firstName, lastName, result);
}

QueryRoutine SqlUsers::ChangeName(QueryChannel channel, std::string function, std::string firstName,
                                  std::string lastName, UserResult result) {
  const auto change = [=, this] {
    first_name = firstName;
    last_name = lastName;
  };
  return Change(channel, {function, "sss", {firstName, lastName}},
                WhenConfirmed(change, LoggingErrors(ProfileError, result)));
}

QueryRoutine SqlUsers::UpdateDistrictId(Ref<Auth> session, OptionalText districtId) {
  return Change(session->Account(), {"UpdateDistrictId", "ss", {districtId}},
                WhenConfirmed([=, this] { district_id = districtId; }));
}

QueryRoutine SqlUsers::SsoUpdateDistrictId(OptionalText districtId) {
  return Change(Auth::Limited(), {"SSO_UpdateDistrictId", "ss", {districtId}},
                WhenConfirmed([=, this] { district_id = districtId; }));
}

QueryRoutine SqlUsers::UpdateDataRetention(Ref<Auth> session, int months, UserResult result) {
  return Change(session->Account(), {"UpdateDataRetentionMonths", "is", {months}},
                WhenConfirmed([=, this] { data_retention_months = months; }, result));
}

QueryRoutine SqlUsers::UpdateChangeLog(Ref<Auth> session, DateTime date) {
  return ChangeStamp(session, "UpdateChangeLog", &SqlUsers::change_log, date);
}

QueryRoutine SqlUsers::UpdatePrivacyAgreement(Ref<Auth> session, DateTime date) {
  return ChangeStamp(session, "UpdatePrivacyAgreement", &SqlUsers::privacy_agreement, date);
}

QueryRoutine SqlUsers::UpdateTermsOfUse(Ref<Auth> session, DateTime date) {
  return ChangeStamp(session, "UpdateTermsOfUse", &SqlUsers::terms_of_use, date);
}

QueryRoutine SqlUsers::ChangeStamp(Ref<Auth> session, std::string function,
                                   std::optional<DateTime> SqlUsers::* stamp, DateTime date) {
  return Change(session->Teacher(), {function, "ss", {PlexaUtils::ToSql(date)}},
                WhenConfirmed([=, this] { this->*stamp = date; },
                              LoggingErrors("SqlUsers." + function + " error = ")));
}

}  // namespace Quendry
