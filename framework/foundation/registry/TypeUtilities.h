#pragma once

#include <memory>
#include <string_view>
#include <typeindex>

#include <fmt/format.h>

#include "framework/foundation/registry/TypeRegistry.h"
#include "platform/core/Exceptions.h"

namespace core {

// The program-wide alias registry. Built on first use from every registrar added before it;
// each library adds its own (and those of the libraries it stands on) before the first use.
class TypeUtilities {
 public:
  static void AddRegistrar(TypeRegistrar registrar);

  static const TypeRegistry& Registry();

  static TypeAlias GetTypeAlias(std::type_index type);
  template <class T>
  static TypeAlias GetTypeAlias() {
    return GetTypeAlias(typeid(T));
  }

  // Raises InvalidOperationException for a class without an alias.
  static TypeAlias GetStrictTypeAlias(std::type_index type, std::string_view fullName);
  // The same; the class's name is made only for the error.
  static TypeAlias GetStrictTypeAlias(const std::type_info& type);
  template <class T>
  static TypeAlias GetStrictTypeAlias() {
    return GetStrictTypeAlias(typeid(T));
  }

  // A member name of TypeAlias (exact case, surrounding blanks ignored) or decimal digits; logs and
  // answers None for anything else.
  static TypeAlias GetTypeAlias(std::string_view name);

  static const RegisteredType* GetTypeForAlias(TypeAlias alias);
  static std::shared_ptr<ITypeAlias> GetTypeAliasInstance(TypeAlias alias);
  static std::shared_ptr<ITypeAlias> GetUninitializedObject(TypeAlias alias);

  // Nothing for an unregistered alias; InvalidCastException when the object is not a T.
  template <class T>
  static std::shared_ptr<T> GetUninitializedObject(TypeAlias alias) {
    auto object = GetUninitializedObject(alias);
    if (!object) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(object);
    if (!typed)
      throw platform::InvalidCastException(fmt::format("Unable to cast object of type '{}' to type '{}'.",
                                                       GetTypeForAlias(alias)->fullName, platform::TypeNameOf<T>()));
    return typed;
  }

 private:
  static TypeRegistry& MutableRegistry();
};

}  // namespace core
