#include "plexa/services/simple_db_item.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/scope_exit.h"
#include "base/strings.h"
#include "engine/system/locale.h"
#include "frame/window/window.h"
#include "plexa/protocol/record_queries.h"
#include "plexa/services/simple_db.h"

namespace Quendry {
namespace {

std::optional<DateTime> ParseIsoDateTime(const std::string& text) {
  constexpr size_t DateLength = std::string_view("yyyy-MM-dd").size();
  const bool hasForm = text.size() > DateLength && text[4] == '-' && text[DateLength] == 'T';
  return hasForm ? DateTime::Parse(text) : std::nullopt;
}

std::string WithoutExceptionPrefix(const std::string& error) {
  constexpr std::string_view Prefix = "Exception:";
  return error.starts_with(Prefix) ? Trim(error.substr(Prefix.size())) : error;
}

}  // namespace

void SimpleDbItem::Init(std::string domainName, std::string name) {
  DomainName = std::move(domainName);
  Name = std::move(name);
}

RoutineHandle SimpleDbItem::Load(UpdateResult result) {
  return Window::RunCoroutine(RunLoad(std::move(result)));
}

QueryRoutine SimpleDbItem::LoadEnumerator() {
  _errorMessage.reset();
  return RunLoad([this](const OptionalText& error) { _errorMessage = error; });
}

void SimpleDbItem::UpdateValues(UpdateResult result) {
  Window::RunCoroutine(RunUpdate(std::move(result)));
}

QueryRoutine SimpleDbItem::UpdateValuesEnumerator() {
  _errorMessage.reset();
  return RunUpdate([this](const OptionalText& error) { _errorMessage = error; });
}

RoutineHandle SimpleDbItem::Delete(UpdateResult result) {
  Clear();
  const auto request = Make<DeleteAttributesRequest>();
  request->DomainName = DomainName;
  request->ItemName = Name;
  return SimpleDb::DeleteAttributes(
      request, [result](const auto&, const OptionalText& error) { Notify(result, error); });
}

std::vector<std::string> SimpleDbItem::AttributesKeys() const {
  std::vector<std::string> names;
  for (const Attribute& attribute : _attributes) names.push_back(attribute.Name);
  return names;
}

std::string SimpleDbItem::GetAttributeValueAsText(const std::string& name) const {
  const Value* value = Find(name);
  if (!value) return "";
  if (const auto* text = std::get_if<std::string>(value)) return *text;
  if (const auto* list = std::get_if<TextList>(value)) return Join(*list, "|");
  if (const auto* date = std::get_if<DateTime>(value))
    return Engine::Locale::DateAndTime(date->ToLocalTime());
  return UnknownAttribute;
}

void SimpleDbItem::SetAttributeValue(const std::string& name, std::string value, bool append) {
  const Value* current = Find(name);
  _changes.emplace(name, current && !append ? Change::Replaced : Change::Added);
  if (!current || !append) {
    Store(name, std::move(value));
    return;
  }
  const auto* existing = std::get_if<TextList>(current);
  TextList list = existing ? *existing : TextList{GetAttributeValueAsText(name)};
  list.push_back(std::move(value));
  Store(name, std::move(list));
}

QueryRoutine SimpleDbItem::RunLoad(UpdateResult result) {
  Clear();
  const auto request = Make<GetAttributesRequest>();
  request->DomainName = DomainName;
  request->ItemName = Name;
  request->ConsistentRead = true;

  OptionalText failure;
  const auto take = [&](const auto&, const OptionalText& reply, const OptionalText& error) {
    failure = error ? WithoutExceptionPrefix(*error) : TakeAttributes(reply.value_or(""));
  };
  co_await SimpleDb::GetAttributesEnumerator(request, take);
  Notify(result, failure);
  co_return !failure;
}

QueryRoutine SimpleDbItem::RunUpdate(UpdateResult result) {
  OptionalText failure;
  if (!_changes.empty()) {
    std::map<std::string, Change> unwritten = std::exchange(_changes, {});
    const ScopeExit keepUnwritten([&, generation = _generation] {
      if (generation != _generation) return;
      for (const auto& [name, change] : unwritten) _changes[name] = change;
    });

    const auto request = Make<PutAttributesRequest>();
    request->DomainName = DomainName;
    request->ItemName = Name;
    for (const auto& [name, change] : unwritten)
      request->Attributes[name] = GetSimpleDbAttribute(name, change);
    const auto keepError = [&](const auto&, const OptionalText& error) { failure = error; };
    if (co_await SimpleDb::PutAttributesEnumerator(request, keepError)) unwritten.clear();
  }
  Notify(result, failure);
  co_return !failure;
}

OptionalText SimpleDbItem::TakeAttributes(const std::string& reply) {
  const JsonValue loaded = Json::Parse(reply);
  if (!loaded.is_object()) {
    LogUnreadableRow(reply);
    return UnexplainedFailure;
  }
  Clear();
  for (const auto& member : loaded.items()) Store(member.key(), ToValue(member.value()));
  return std::nullopt;
}

SimpleDbItem::Value SimpleDbItem::ToValue(const JsonValue& loaded) {
  if (loaded.is_string()) {
    const auto text = loaded.get<std::string>();
    const std::optional<DateTime> date = ParseIsoDateTime(text);
    return date ? Value(*date) : Value(text);
  }
  if (!loaded.is_array()) return {};
  TextList list;
  for (const JsonValue& element : loaded) {
    list.push_back(element.is_string() ? element.get<std::string>() : Json::ToString(element));
  }
  return list;
}

void SimpleDbItem::Clear() {
  _attributes.clear();
  _changes.clear();
  ++_generation;
}

const SimpleDbItem::Value* SimpleDbItem::Find(const std::string& name) const {
  const auto found = std::ranges::find(_attributes, name, &Attribute::Name);
  return found == _attributes.end() ? nullptr : &found->Content;
}

void SimpleDbItem::Store(const std::string& name, Value value) {
  const auto found = std::ranges::find(_attributes, name, &Attribute::Name);
  if (found == _attributes.end()) {
    _attributes.push_back({name, std::move(value)});
  } else {
    found->Content = std::move(value);
  }
}

Ref<SimpleDbAttribute> SimpleDbItem::GetSimpleDbAttribute(const std::string& name,
                                                          Change change) const {
  Ref<SimpleDbAttribute> attribute;
  if (const auto* list = std::get_if<TextList>(Find(name))) {
    const auto texts = Make<SimpleDbMultiString>();
    texts->value = *list;
    attribute = texts;
  } else {
    const auto text = Make<SimbleDbString>();
    text->value = GetAttributeValueAsText(name);
    attribute = text;
  }
  if (change == Change::Replaced) attribute->replace = true;
  return attribute;
}

}  // namespace Quendry
