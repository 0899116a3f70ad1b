#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/EntityController.h"
#include "framework/entities/core/EntityId.h"
#include "game/life/relations/RelationInfo.h"
#include "game/life/relations/RelationType.h"

namespace project {

class Character;
class Creature;
class Npc;
class Relation;
class RelationsComponent;
class RelationsGenerationSettings;

// The hero's controller over its registry of relations: generates the starting relatives, sets a
// character's relation and answers who stands in which relation. Every answer is a fresh list, so a
// caller may change relations while walking one.
class RelationsController final : public core::EntityController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::RelationsController;
  RelationsController() = default;
  explicit RelationsController(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // Keeps the generation settings and the registry (added when absent).
  void SetEntity(const core::EntityPtr& entity) override;
  // Keeps the owner's character.
  void Initialize() override;

  // CreateAndInitCharacter of every starting relative, in order; nothing without generation settings.
  void GenerateRelations();
  // Generates the character with the owner as invoker, gives it the owner's surname when the kind is
  // exactly Family, sets its relation and tells it it was created. One that is not made logs
  // "{0} was not created." and answers nothing.
  std::shared_ptr<Creature> CreateAndInitCharacter(const RelationInfo& info);
  // Moves the target into the kind's set, follows its status (each change, the current one at once, is
  // announced as a change of the registry) and reports the relation to analytics when the kind asks.
  // The owner itself logs "Something went wrong" and changes nothing.
  void SetRelation(Creature& target, const std::string& relationId);

  std::vector<std::shared_ptr<Character>> GetCharacters(const std::string& relationId) const;
  // For each kind of the type, in catalogue order, its members.
  std::vector<std::shared_ptr<Character>> GetCharacters(RelationType type) const;
  // Every member, in the registry's order.
  std::vector<std::shared_ptr<Character>> GetCharacters() const;
  std::vector<std::shared_ptr<Npc>> GetNpcs(RelationType type) const;
  // The non-player characters that are not dead.
  std::vector<std::shared_ptr<Npc>> GetAliveNpcs(const std::string& relationId) const;
  std::vector<std::shared_ptr<Npc>> GetAliveNpcs() const;
  // The kind of the first set holding the creature; nothing when it stands in no relation.
  std::shared_ptr<Relation> GetRelation(const Creature& creature) const;
  bool HasRelation(RelationType type) const;
  bool HasRelation(const std::string& relationId) const;
  bool IsInRelation(const Character& character, RelationType type) const;
  bool IsInRelation(const Character& character, const std::string& relationId) const;
  bool CheckIfCanBeGenerated(const RelationInfo&) const { return true; }

  const std::shared_ptr<RelationsComponent>& Component() const { return relationsComponent; }

 private:
  std::vector<std::shared_ptr<Character>> Resolve(const std::vector<core::EntityId>& ids) const;

  std::weak_ptr<Character> character;
  std::shared_ptr<RelationsGenerationSettings> relationsGenerationSettings;
  std::shared_ptr<RelationsComponent> relationsComponent;
};

}  // namespace project
