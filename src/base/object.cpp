/*
 * Holds the parts of the object model that need no template: the errors for empty references, the
 * clean-up after a failed Init, the owner look-up and readable type names.
 */
#include "base/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

#include "base/log.h"

namespace Base {

void Detail::ThrowNullReference() {
  throw NullReference();
}

void Detail::Abandon(Object& object) {
  Guarded([&] { object.OnInitFailed(); });
}

std::shared_ptr<const Object> Detail::OwnerOf(const Object* object) {
  // The lock is empty for an object that no shared_ptr owns and for one whose destructor is
  // running.
  auto owner = object ? object->weak_from_this().lock() : nullptr;
  if (!owner) throw std::logic_error("Only a living object that Make built can be shared");
  return owner;
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Searching backwards from the first "<" ignores scopes in template arguments:
  // "Base::Ref<Engine::Node>" gives "Ref<Engine::Node>".
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace Base
