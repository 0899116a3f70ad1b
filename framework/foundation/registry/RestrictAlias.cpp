/*
 * Builds each alias list by making a blank object of every registered class and putting it to the
 * family's membership test. The tests and finished lists share one static table indexed by List.
 * Registrars fill in the tests, the first read of a list collects and stores it, and later reads
 * return the stored vector.
 */
#include "framework/foundation/registry/RestrictAlias.h"

#include <algorithm>
#include <array>
#include <optional>

#include "framework/foundation/registry/TypeAliasNames.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "platform/core/Exceptions.h"

namespace core {

namespace {

// Must match the number of List members, because a List value is used as the index; at() raises
// std::out_of_range for 6 or more.
constexpr std::size_t ListCount = 6;

struct Family {
  RestrictAlias::Membership membership = nullptr;
  // Unset means not read yet, while an empty vector is a finished answer.
  std::optional<std::vector<TypeAlias>> aliases;  // set on the first read
};

std::array<Family, ListCount>& Families() {
  static std::array<Family, ListCount> families;
  return families;
}

std::vector<TypeAlias> Collect(RestrictAlias::Membership membership) {
  std::vector<TypeAlias> aliases;
  // A family without a test gives an empty list, which Aliases stores like any other, so naming a
  // test after that read raises.
  if (!membership) return aliases;
  for (const RegisteredType* entry : TypeUtilities::Registry().All()) {
    if (entry->alias == TypeAlias::None) continue;
    // Blank objects run no construction logic, so making one only to test its class is safe.
    if (membership(*entry->makeBlank())) aliases.push_back(entry->alias);
  }
  // An alias without a name compares as empty text and comes first; equal names keep registration
  // order.
  std::stable_sort(aliases.begin(), aliases.end(), [](TypeAlias x, TypeAlias y) {
    return NameOfTypeAlias(x).value_or("") < NameOfTypeAlias(y).value_or("");
  });
  return aliases;
}

}  // namespace

const std::vector<TypeAlias>& RestrictAlias::Aliases(List list) {
  // The registry is built first: its registrars name the families' members.
  TypeUtilities::Registry();
  Family& family = Families().at(static_cast<std::size_t>(list));
  if (!family.aliases) family.aliases = Collect(family.membership);
  return *family.aliases;
}

void RestrictAlias::SetMembership(List list, Membership membership) {
  Family& family = Families().at(static_cast<std::size_t>(list));
  // Naming the same test again is accepted even after the list was read. A different test replaces
  // the earlier one only while the list is unread.
  if (family.membership == membership) return;
  if (family.aliases)
    throw platform::InvalidOperationException("Alias list members must be named before the list is first read");
  family.membership = membership;
}

const std::vector<TypeAlias>& RestrictAlias::RefContextsAliases() {
  static const std::vector<TypeAlias> aliases{TypeAlias::Timer, TypeAlias::Target, TypeAlias::Stat,
                                              TypeAlias::StatModifier};
  return aliases;
}

std::vector<TypeAlias> RestrictAlias::ChoicesFor(const RestrictAliasAttribute& attribute) {
  switch (attribute.restriction) {
    case AliasRestriction::EntityTypes: return EntityTypesAliases();
    case AliasRestriction::Controllers: return ControllersAliases();
    case AliasRestriction::Stats: return StatsAliases();
    case AliasRestriction::RefContexts: return RefContextsAliases();
    case AliasRestriction::SceneObjectLink: return {};
    case AliasRestriction::Components: return ComponentsAliases();
    case AliasRestriction::Specified: return attribute.specifiedAliases.value_or(std::vector<TypeAlias>{});
  }
  // Reached when the value matches no single case: EntityTypes and Controllers combined make 3,
  // which gives an empty list.
  return {};
}

}  // namespace core
