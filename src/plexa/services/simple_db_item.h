#pragma once

#include "base/date_time.h"
#include "plexa/services/simple_db_records.h"

namespace Quendry {

/// One item of the item store, held in memory. It writes back only the attributes that changed, and
/// remembers a change until a write of it has succeeded.
class SimpleDbItem : public Object {
 public:
  using UpdateResult = std::function<void(const OptionalText& error)>;

  /// The text of a value that is neither a text, a list nor a date.
  static constexpr char UnknownAttribute[] = "SimpleDbItem.Unknown";

  void Init(std::string domainName = "", std::string name = "");

  /// Replaces all attributes by the stored ones, which drops unwritten changes.
  RoutineHandle Load(UpdateResult result);
  QueryRoutine LoadEnumerator();
  /// Writes the changes. Without any, nothing is posted.
  void UpdateValues(UpdateResult result);
  QueryRoutine UpdateValuesEnumerator();
  RoutineHandle Delete(UpdateResult result);

  /// The error of the last `LoadEnumerator` or `UpdateValuesEnumerator`.
  const OptionalText& ErrorMessage() const { return _errorMessage; }

  /// In the order in which they were loaded or set.
  std::vector<std::string> AttributesKeys() const;
  /// A list's elements are joined by "|", and a date is given in local time. Empty when absent.
  std::string GetAttributeValueAsText(const std::string& name) const;
  /// The first change since the last write decides whether the stored values are replaced or added
  /// to.
  void SetAttributeValue(const std::string& name, std::string value, bool append);

  std::string DomainName;
  std::string Name;

 private:
  using TextList = std::vector<std::string>;
  using Value = std::variant<std::monostate, std::string, TextList, DateTime>;
  enum class Change { Added, Replaced };

  struct Attribute {
    std::string Name;
    Value Content;
  };

  static Value ToValue(const JsonValue& loaded);

  QueryRoutine RunLoad(UpdateResult result);
  QueryRoutine RunUpdate(UpdateResult result);
  /// Gives the error of a reply that cannot be used.
  OptionalText TakeAttributes(const std::string& reply);
  void Clear();
  const Value* Find(const std::string& name) const;
  void Store(const std::string& name, Value value);
  Ref<SimpleDbAttribute> GetSimpleDbAttribute(const std::string& name, Change change) const;

  std::vector<Attribute> _attributes;
  /// Changes that no write has carried yet.
  std::map<std::string, Change> _changes;
  /// Counts the times that the attributes were dropped, and their changes with them.
  int _generation = 0;
  OptionalText _errorMessage;
};

}  // namespace Quendry
