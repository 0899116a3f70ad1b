/*
 * Tells whether a stat condition can ever meet its stat, by joining a fixed table of stats per
 * kind with the blueprints collected beforehand. AddBlueprint files each blueprint under its type
 * alias, CanHold searches both sources, and CheckPack asks CanHold about every stat prerequisite
 * of a restrictions pack. All blueprints must be added before the first check, or stats that only
 * they list are reported as impossible.
 */
#include "game/events/validation/StatHolders.h"

#include <algorithm>
#include <set>

#include "framework/entities/core/EntityBuilder.h"
#include "framework/entities/core/TypeComponent.h"
#include "framework/foundation/registry/TypeAliasNames.h"
#include "game/events/restrictions/RestrictionsPack.h"
#include "game/events/restrictions/prerequisites/StatPrerequisite.h"

namespace project {

namespace {

// The stats the creature classes give an entity of the kind whatever its blueprint says.
const std::set<core::TypeAlias>& AddedStats(core::TypeAlias kind) {
  using A = core::TypeAlias;
  // An item ends up with this empty set, so its stats can come from blueprints alone.
  static const std::set<A> none;
  static const std::set<A> hero = {A::HappinessStat, A::HealthStat, A::IntelligenceStat, A::ManaStat,      A::AttractionStat,
                                   A::MoneyStat,     A::KarmaStat,  A::ActionPointsStat, A::PetsNumberStat};
  static const std::set<A> character = {A::HappinessStat, A::HealthStat, A::IntelligenceStat, A::ManaStat, A::AttractionStat, A::MoneyStat};
  static const std::set<A> pet = {A::HappinessStat, A::HealthStat, A::IntelligenceStat, A::ManaStat, A::ShopPriceStat, A::SellPriceStat};
  switch (kind) {
    case A::Hero: return hero;
    case A::Npc: return character;
    case A::Pet: return pet;
    default: return none;
  }
}

// An alias without a registered name is shown as its number, so the message can still be written.
std::string NameOf(core::TypeAlias alias) {
  const auto name = core::NameOfTypeAlias(alias);
  return name ? std::string(*name) : std::to_string(static_cast<int>(alias));
}

}  // namespace

// A null blueprint, or one without a type component, is dropped silently, as there is no kind to
// file it under.
void StatHolders::AddBlueprint(std::shared_ptr<const core::EntityBuilder> blueprint) {
  const auto type = blueprint ? std::dynamic_pointer_cast<core::TypeComponent>(blueprint->GetComponent(core::TypeAlias::TypeComponent)) : nullptr;
  if (type) blueprints[type->alias].push_back(std::move(blueprint));
}

// One blueprint with the stat is enough: the answer is that some entity of the kind can hold it,
// not that each does.
bool StatHolders::CanHold(core::TypeAlias kind, core::TypeAlias stat) const {
  if (AddedStats(kind).count(stat)) return true;
  const auto found = blueprints.find(kind);
  return found != blueprints.end() &&
         std::any_of(found->second.begin(), found->second.end(), [&](const auto& blueprint) { return blueprint->GetComponent(stat) != nullptr; });
}

void StatHolders::CheckPack(const RestrictionsPack& pack, const std::string& at, std::vector<std::string>& problems) const {
  const auto check = [&](const Restriction& restriction, const std::string& where) {
    const core::TypeAlias kind = restriction.GetTypeAlias();
    // Restrictions on other kinds are passed over without a report.
    if (kind != core::TypeAlias::Hero && kind != core::TypeAlias::Npc && kind != core::TypeAlias::Pet && kind != core::TypeAlias::Item) return;
    for (std::size_t i = 0; i < restriction.typedPrerequisites.size(); ++i) {
      const auto stat = std::dynamic_pointer_cast<const StatPrerequisite>(restriction.typedPrerequisites[i].prerequisite.Get());
      // The path is joined without a separator after at, so the caller's text must end with its
      // own. With at "pack." the first hero prerequisite reads
      // "pack.heroRestriction.typedPrerequisites[0]: ...".
      if (stat && !CanHold(kind, stat->targetStatAlias))
        problems.push_back(at + where + ".typedPrerequisites[" + std::to_string(i) + "]: no " + NameOf(kind) + " can hold the stat " +
                           NameOf(stat->targetStatAlias));
    }
  };
  // The flags decide whether these two restrictions apply; an unset one is not checked, whatever
  // it contains.
  if (pack.hasTarget) check(pack.targetRestriction, "targetRestriction");
  if (pack.hasHeroRestriction) check(pack.heroRestriction, "heroRestriction");
  for (std::size_t i = 0; i < pack.otherRestrictions.size(); ++i) check(pack.otherRestrictions[i], "otherRestrictions[" + std::to_string(i) + "]");
}

}  // namespace project
