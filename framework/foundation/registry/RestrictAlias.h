#pragma once

#include <type_traits>
#include <typeinfo>
#include <vector>

#include "framework/foundation/registry/ITypeAlias.h"
#include "framework/foundation/registry/RestrictAliasAttribute.h"

namespace core {

// The alias families designers choose from: the registered classes deriving from a family's base
// class, sorted by alias name. Each list is built on its first read and fixed for the run.
//
// The base classes (MainController, IntStat, ...) live in the layers above, so the library that owns
// a base names the family's members from its registrar, before any list is read:
//   RestrictAlias::SetMembership(RestrictAlias::List::IntStats, &RestrictAlias::DerivedFrom<IntStat>);
class RestrictAlias {
 public:
  enum class List { EntityTypes, Controllers, Stats, IntStats, FloatStats, Components };
  using Membership = bool (*)(const ITypeAlias& blankObject);

  static const std::vector<TypeAlias>& EntityTypesAliases() { return Aliases(List::EntityTypes); }
  static const std::vector<TypeAlias>& ControllersAliases() { return Aliases(List::Controllers); }
  static const std::vector<TypeAlias>& StatsAliases() { return Aliases(List::Stats); }
  static const std::vector<TypeAlias>& IntStatAliases() { return Aliases(List::IntStats); }
  static const std::vector<TypeAlias>& FloatStatAliases() { return Aliases(List::FloatStats); }
  static const std::vector<TypeAlias>& ComponentsAliases() { return Aliases(List::Components); }
  // The same array on every read; empty while no library names the family's members.
  static const std::vector<TypeAlias>& Aliases(List list);

  // The aliases whose members are themselves reference contexts.
  static const std::vector<TypeAlias>& RefContextsAliases();

  // The choice list of a marked field. Scene-object links are chosen in the editor, which is not
  // part of the running game, so that family is empty here.
  static std::vector<TypeAlias> ChoicesFor(const RestrictAliasAttribute& attribute);

  // Raises InvalidOperationException once the list has been read, unless the membership is the same.
  static void SetMembership(List list, Membership membership);

  // A membership test: classes deriving from Base, Base itself excluded, and none deriving from Excluded.
  template <class Base, class Excluded = void>
  static bool DerivedFrom(const ITypeAlias& object) {
    if (!dynamic_cast<const Base*>(&object) || typeid(object) == typeid(Base)) return false;
    if constexpr (!std::is_void_v<Excluded>) return dynamic_cast<const Excluded*>(&object) == nullptr;
    return true;
  }
};

}  // namespace core
