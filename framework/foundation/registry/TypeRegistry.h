#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/foundation/registry/ITypeAlias.h"
#include "framework/foundation/registry/TypeAliasEqualityComparer.h"
#include "framework/foundation/serialization/JsonSerializer.h"
#include "platform/core/TypeName.h"

namespace core {

// Class markers the registry records. A class declares them as optional static constants, which
// subclasses inherit:
// `static constexpr bool ReadOnly = true;` (kept only in blueprints),
// `static constexpr bool JsonComponent = true;` (blueprint values can be written as engine JSON), or
// `static constexpr JsonSerializer JsonComponent = JsonSerializer::Custom;` (the same with another JSON),
// `static constexpr std::string_view Category = ComponentCategory::Time;` (the editor's group),
// `static constexpr TypeAlias RequiredController = TypeAlias::ExpirationController;` (the controller
// an entity with this component needs).
struct TypeTraits {
  bool readOnly = false;
  bool jsonComponent = false;
  JsonSerializer jsonSerializer = JsonSerializer::EngineJson;
  std::string_view category;  // empty when the class names none
  TypeAlias requiredController = TypeAlias::None;
};

// One registered class: its alias, its name, its markers and the two ways to make an instance of it.
struct RegisteredType {
  TypeAlias alias = TypeAlias::None;
  std::type_index type = typeid(void);
  std::string fullName;
  TypeTraits traits;
  std::function<std::shared_ptr<ITypeAlias>()> makeBlank;
  std::function<std::shared_ptr<ITypeAlias>()> makeConstructed;  // empty when the class has no default constructor
};

// The map between aliases and classes. Built once from registrars; a repeated alias or class is refused.
class TypeRegistry {
 public:
  // Registers T under T::Alias. T derives from ITypeAlias and offers T(BlankTag), its blank instance for
  // loaders to fill; a family of one-line classes whose usual constructor sets nothing declares
  // `static constexpr bool ConstructedBlank = true;` in its base instead.
  template <class T>
  void Add() {
    static_assert(std::is_base_of_v<ITypeAlias, T>, "registered classes answer ITypeAlias");
    constexpr bool blankTag = std::is_constructible_v<T, BlankTag>;
    constexpr bool constructedBlank = [] {
      if constexpr (requires { T::ConstructedBlank; })
        return T::ConstructedBlank;
      else
        return false;
    }();
    static_assert(blankTag || constructedBlank, "registered classes offer explicit T(BlankTag), which sets nothing");
    RegisteredType entry;
    entry.alias = T::Alias;
    entry.type = typeid(T);
    entry.fullName = platform::TypeNameOf<T>();
    if constexpr (requires { T::ReadOnly; }) entry.traits.readOnly = T::ReadOnly;
    if constexpr (requires { T::JsonComponent; }) {
      if constexpr (std::is_same_v<std::remove_cv_t<decltype(T::JsonComponent)>, JsonSerializer>) {
        entry.traits.jsonComponent = true;
        entry.traits.jsonSerializer = T::JsonComponent;
      } else {
        entry.traits.jsonComponent = T::JsonComponent;
      }
    }
    if constexpr (requires { T::Category; }) entry.traits.category = T::Category;
    if constexpr (requires { T::RequiredController; }) entry.traits.requiredController = T::RequiredController;
    if constexpr (blankTag)
      entry.makeBlank = [] { return std::static_pointer_cast<ITypeAlias>(std::make_shared<T>(Blank)); };
    else
      entry.makeBlank = [] { return std::static_pointer_cast<ITypeAlias>(std::make_shared<T>()); };
    if constexpr (std::is_default_constructible_v<T>)
      entry.makeConstructed = [] { return std::static_pointer_cast<ITypeAlias>(std::make_shared<T>()); };
    Add(std::move(entry));
  }

  void Add(RegisteredType entry);

  const RegisteredType* Find(TypeAlias alias) const;
  const RegisteredType* Find(std::type_index type) const;
  const std::vector<const RegisteredType*>& All() const { return ordered_; }

 private:
  std::vector<std::unique_ptr<RegisteredType>> entries_;
  std::vector<const RegisteredType*> ordered_;
  std::unordered_map<TypeAlias, const RegisteredType*, TypeAliasEqualityComparer, TypeAliasEqualityComparer> byAlias_;
  std::unordered_map<std::type_index, const RegisteredType*> byType_;
};

using TypeRegistrar = void (*)(TypeRegistry&);

}  // namespace core
