/*
 * Turns a filter into the server call that applies it. The name of the function depends on which
 * of activity and category are set, and the same two conditions decide which values are sent. Both
 * places have to change together.
 */
#include "data/queries/query_parms.h"

#include "plexa/plexa_utils.h"
#include "plexa/protocol/query_types.h"
#include "users/user_icon.h"

namespace Quendry {
namespace {

constexpr int kDefaultLimit = 1000;
constexpr int kYearsBack = 5;
constexpr int kYearsAhead = 4;

const char* FunctionFor(bool byActivity, bool byCategory) {
  if (byActivity) return byCategory ? "FindResultQuery1" : "FindResultQuery2";
  return byCategory ? "FindResultQuery3" : "FindResultQuery4";
}

}  // namespace

ServerCall QueryParms::GetSqlQueryFunction(const std::string& plexaId, const UserIcon& user) const {
  QueryParameters parameters = {plexaId, user.PlexaStudentId()};
  if (!Activity.empty()) parameters.emplace_back(Activity);
  if (!Category.empty()) parameters.emplace_back(Category);
  const DateTime now = DateTime::Now();
  // An unset bound becomes five years back or four years ahead of now. Bounds are local times and
  // are converted to UTC for the server.
  for (const DateTime bound : {StartDate.value_or(now.AddYears(-kYearsBack)),
                               EndDate.value_or(now.AddYears(kYearsAhead))}) {
    parameters.emplace_back(PlexaUtils::ToSql(bound.ToUniversalTime()));
  }
  // Built before the limit is added, since that is the one integer. With only an activity set
  // there are five strings, which gives "sssssi".
  const std::string types = std::string(parameters.size(), 's') + "i";
  parameters.emplace_back(Limit.value_or(kDefaultLimit));
  return {FunctionFor(!Activity.empty(), !Category.empty()), types, parameters};
}

}  // namespace Quendry
