/*
 * Owns the program-wide registry and answers lookups by class, alias or name. Registrars gather in
 * a static list, and the first use of the registry runs them in the order they were added. Once
 * that build succeeds, a new registrar is refused, so the aliases cannot change under callers that
 * already hold an entry.
 */
#include "framework/foundation/registry/TypeUtilities.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <vector>

#include "framework/foundation/FoundationTypes.h"
#include "framework/foundation/registry/TypeAliasNames.h"
#include "platform/core/Log.h"

namespace core {

namespace {

std::vector<TypeRegistrar>& Registrars() {
  // The foundation's registrar is in the list from its creation, so it runs ahead of any that
  // AddRegistrar appends.
  static std::vector<TypeRegistrar> registrars{&RegisterFoundationTypes};
  return registrars;
}

// Kept outside MutableRegistry so that AddRegistrar can ask whether the build is done without
// starting it.
bool& Built() {
  static bool built = false;
  return built;
}

std::string_view Trim(std::string_view text) {
  // The blanks are listed by hand, so the current locale has no effect on what is trimmed.
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

void TypeUtilities::AddRegistrar(TypeRegistrar registrar) {
  auto& registrars = Registrars();
  // Tested before the built flag, so a library may add a registrar already in the list at any time
  // without an error.
  if (std::find(registrars.begin(), registrars.end(), registrar) != registrars.end()) return;
  if (Built()) throw platform::InvalidOperationException("Type registrars must be added before the registry is first used");
  registrars.push_back(registrar);
}

TypeRegistry& TypeUtilities::MutableRegistry() {
  static TypeRegistry registry;
  // Every record read asks: the built registry is answered first.
  if (Built()) [[likely]]
    return registry;
  // A failed build leaves the registry unusable: every later use raises the first error again, since a
  // second build over the half-filled registry would only report a clash with itself.
  static std::exception_ptr buildFailure;
  if (buildFailure) std::rethrow_exception(buildFailure);
  try {
    for (TypeRegistrar registrar : Registrars()) registrar(registry);
  } catch (...) {
    buildFailure = std::current_exception();
    throw;
  }
  // Set only after the last registrar returns. A throw in the loop leaves it false, which is what
  // sends later calls on to the stored error.
  Built() = true;
  return registry;
}

const TypeRegistry& TypeUtilities::Registry() { return MutableRegistry(); }

// An unregistered class gives None here, where GetStrictTypeAlias raises.
TypeAlias TypeUtilities::GetTypeAlias(std::type_index type) {
  const RegisteredType* entry = Registry().Find(type);
  return entry ? entry->alias : TypeAlias::None;
}

TypeAlias TypeUtilities::GetStrictTypeAlias(std::type_index type, std::string_view fullName) {
  const RegisteredType* entry = Registry().Find(type);
  if (!entry)
    throw platform::InvalidOperationException(fmt::format("Тип {} не имеет атрибута {}", fullName, "TypeAliasAttribute"));
  return entry->alias;
}

TypeAlias TypeUtilities::GetStrictTypeAlias(const std::type_info& type) {
  const RegisteredType* entry = Registry().Find(std::type_index(type));
  // For a missing class, the other overload repeats the lookup, finds nothing and raises the
  // error.
  return entry ? entry->alias : GetStrictTypeAlias(std::type_index(type), platform::TypeName(type));
}

TypeAlias TypeUtilities::GetTypeAlias(std::string_view name) {
  const std::string_view trimmed = Trim(name);
  if (const auto named = TypeAliasFromName(trimmed)) return *named;
  unsigned value = 0;
  const auto* end = trimmed.data() + trimmed.size();
  const auto parsed = std::from_chars(trimmed.data(), end, value);
  // Parsing must use up the whole text, so "12a" is refused, and a sign is refused because the
  // target is unsigned. "65535" passes and "65536" exceeds the 16-bit range. An accepted number
  // need not name a member or belong to a registered class.
  if (!trimmed.empty() && parsed.ec == std::errc() && parsed.ptr == end && value <= 0xFFFF)
    return static_cast<TypeAlias>(value);
  platform::Log::Error(fmt::format(
      "Для строкового обозначения типа [{}] нет аналога в перечислении TypeAlias. Значение строки должно в точности "
      "совпадать со значением из перечисления TypeAlias",
      name));
  return TypeAlias::None;
}

const RegisteredType* TypeUtilities::GetTypeForAlias(TypeAlias alias) { return Registry().Find(alias); }

std::shared_ptr<ITypeAlias> TypeUtilities::GetTypeAliasInstance(TypeAlias alias) {
  const RegisteredType* entry = Registry().Find(alias);
  if (!entry) return nullptr;
  // An unknown alias gives null, but a registered class that cannot be default-constructed raises,
  // so callers can tell the two apart.
  if (!entry->makeConstructed)
    throw platform::InvalidOperationException(fmt::format("Тип {} не имеет конструктора без параметров", entry->fullName));
  return entry->makeConstructed();
}

std::shared_ptr<ITypeAlias> TypeUtilities::GetUninitializedObject(TypeAlias alias) {
  const RegisteredType* entry = Registry().Find(alias);
  // Works for classes without a default constructor too, since Add<T> sets makeBlank for each
  // class it registers.
  return entry ? entry->makeBlank() : nullptr;
}

}  // namespace core
