#pragma once

#include <array>
#include <cstdint>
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
#include "framework/foundation/serialization/LoadArena.h"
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

using MakeInstance = std::shared_ptr<ITypeAlias> (*)();
using MakeInstanceIn = std::shared_ptr<ITypeAlias> (*)(LoadArena&);

// One registered class: its alias, its name, its markers and the two ways to make an instance of it.
// The makers are plain functions: a load calls one per record.
struct RegisteredType {
  TypeAlias alias = TypeAlias::None;
  std::type_index type = typeid(void);
  std::string fullName;
  TypeTraits traits;
  MakeInstance makeBlank = nullptr;
  MakeInstanceIn makeBlankIn = nullptr;  // the same in a LoadArena
  MakeInstance makeConstructed = nullptr;  // null when the class has no default constructor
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
    entry.makeBlank = [] { return std::static_pointer_cast<ITypeAlias>(MakeBlank<T>()); };
    entry.makeBlankIn = [](LoadArena& arena) { return std::static_pointer_cast<ITypeAlias>(MakeBlank<T>(arena)); };
    if constexpr (std::is_default_constructible_v<T>)
      entry.makeConstructed = [] { return std::static_pointer_cast<ITypeAlias>(std::make_shared<T>()); };
    Add(std::move(entry));
  }

  void Add(RegisteredType entry);

  // The blank instance of a registered class, as makeBlank makes it; for callers that know the class.
  template <class T>
  static std::shared_ptr<T> MakeBlank() {
    if constexpr (std::is_constructible_v<T, BlankTag>)
      return std::make_shared<T>(Blank);
    else
      return std::make_shared<T>();
  }
  template <class T>
  static std::shared_ptr<T> MakeBlank(LoadArena& arena) {
    const LoadArenaAllocator<T> allocator(arena);
    if constexpr (std::is_constructible_v<T, BlankTag>)
      return std::allocate_shared<T>(allocator, Blank);
    else
      return std::allocate_shared<T>(allocator);
  }

  const RegisteredType* Find(TypeAlias alias) const {
    const auto number = static_cast<std::uint16_t>(alias);
    const auto& page = byAlias_[number >> 8];
    return page ? (*page)[number & 0xFF] : nullptr;
  }
  const RegisteredType* Find(std::type_index type) const;
  const std::vector<const RegisteredType*>& All() const { return ordered_; }

 private:
  // Aliases are 16-bit: a page of 256 entries per high byte, made when its first class comes, so a
  // lookup is two loads and no hash.
  using AliasPage = std::array<const RegisteredType*, 256>;

  std::vector<std::unique_ptr<RegisteredType>> entries_;
  std::vector<const RegisteredType*> ordered_;
  std::array<std::unique_ptr<AliasPage>, 256> byAlias_;
  std::unordered_map<std::type_index, const RegisteredType*> byType_;
};

using TypeRegistrar = void (*)(TypeRegistry&);

}  // namespace core
