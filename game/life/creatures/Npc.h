#pragma once

#include <memory>

#include "game/life/creatures/Character.h"

namespace project {

class FriendshipAndRomance;

// A generated non-player character, tied to the hero by a relation.
class Npc final : public Character {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Npc;
  Npc() = default;
  explicit Npc(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // The standard initialization, then the character announces itself.
  void Initialize() override;

  // The creature's year; then in job age a jobless character looks for work, and out of it the
  // current job's year start retires it.
  void OnTurnStart() override;
  // The current job's year, then the creature's.
  void OnTurnEnd() override;
  // The creature's death, then a death event about the character unless it went missing or was destroyed.
  void Die() override;

  const std::shared_ptr<FriendshipAndRomance>& GetFriendshipAndRomance() const { return friendshipAndRomance; }
  // The hero's relation to this character; nothing without a hero or a relation.
  std::shared_ptr<Relation> GetRelation() const { return RelationToHero(); }

 protected:
  // Gets or creates the friendship-and-romance controller.
  void PrimeInitialization() override;

 private:
  std::shared_ptr<FriendshipAndRomance> friendshipAndRomance;
};

}  // namespace project
