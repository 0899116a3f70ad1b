#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/entities/controllers/MainController.h"
#include "game/life/creatures/Gender.h"
#include "game/life/creatures/SurnamePair.h"

namespace core {
class IEntityBlueprint;
}

namespace project {

class Creature;
class CreaturesBuildersComponent;
class NameListsComponent;

// Makes every creature other than the hero, and serves the races' name lists and the hero's blueprint.
class CreaturesManager final : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::CreaturesManager;
  CreaturesManager() = default;
  explicit CreaturesManager(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // Keeps the settings and parses the name lists.
  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the manager announces itself.
  void Initialize() override;

  // A new entity of the blueprint in the Game dimension, the invoker's id written into it (when given),
  // its creature attached (which generates its traits) and initialized. Nothing for an unknown
  // blueprint; a blueprint whose entity is no creature logs "{0} is not a creature." and gives nothing.
  std::shared_ptr<Creature> GenerateCreature(const std::string& entityBuilderName, const core::EntityPtr& invoker);
  // A uniformly random first name among the lists of every container of the race, joined in order;
  // female names for Female, male names for Male, another gender logs "Something went wrong." and
  // uses the male names. Nothing when the lists are empty.
  std::optional<std::string> GetRandomName(const std::string& raceId, Gender gender) const;
  std::optional<SurnamePair> GetRandomSurnamePair(const std::string& raceId) const;
  const std::string& HeroId() const;
  // The hero's blueprint; nothing when there is none.
  std::shared_ptr<const core::IEntityBlueprint> HeroBuilder() const;

 private:
  std::shared_ptr<NameListsComponent> nameListsComponent;
  std::shared_ptr<CreaturesBuildersComponent> creaturesBuildersComponent;
};

}  // namespace project
