#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/MainController.h"
#include "game/life/relations/RelationType.h"

namespace project {

class AllRelationsSettings;
class Relation;

// The game's catalogue of relation kinds. A new game creates one kind per id of its settings; a load
// initializes again the kinds it references. Kinds join the catalogue as they announce their
// initialization, so it follows the settings' order on a new game and the saved order after a load.
class RelationsManager final : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::RelationsManager;
  RelationsManager() = default;
  explicit RelationsManager(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the manager announces itself.
  void Initialize() override;

  // The live kinds in catalogue order.
  std::vector<std::shared_ptr<Relation>> AllRelations() const;
  // The first kind whose id equals the id exactly; nothing when none does.
  std::shared_ptr<Relation> GetRelation(const std::string& id) const;
  // The kinds sharing a flag with the type, in catalogue order.
  std::vector<std::shared_ptr<Relation>> GetRelations(RelationType type) const;
  // GetRelation of each id, in order, nothing at the place of an unknown id.
  std::vector<std::shared_ptr<Relation>> GetRelations(const std::vector<std::string>& ids) const;

 protected:
  void PrimeInitialization() override;
  void OnBeforeCreated() override;
  void OnBeforeLoaded() override;

 private:
  std::shared_ptr<AllRelationsSettings> allRelationsSettings;
  std::vector<std::weak_ptr<Relation>> allRelations;
};

}  // namespace project
