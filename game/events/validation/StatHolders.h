#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/registry/TypeAlias.h"

namespace core {
class EntityBuilder;
}  // namespace core

namespace project {

class RestrictionsPack;

// Which stats an entity of a kind (the hero, a character, a pet, an item) can hold, for the stat
// conditions that test one: those the creature classes add as they attach (health, happiness,
// intelligence and mana for every creature, attraction and money for characters, karma, action points
// and the pets' number for the hero, the prices for a pet) and those the blueprints of the kind list,
// with their ancestors. A condition on any other stat reads a stat its entity never has: it adds the
// stat blank and tests 0, or fails when the kinds disagree.
class StatHolders {
 public:
  void AddBlueprint(std::shared_ptr<const core::EntityBuilder> blueprint);
  bool CanHold(core::TypeAlias kind, core::TypeAlias stat) const;
  // Each stat condition of the pack's restrictions, against the kind each restriction tests.
  void CheckPack(const RestrictionsPack& pack, const std::string& at, std::vector<std::string>& problems) const;

 private:
  std::map<core::TypeAlias, std::vector<std::shared_ptr<const core::EntityBuilder>>> blueprints;
};

}  // namespace project
