#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/MainController.h"

namespace project {

class Race;
class RacesComponent;

// The races of the game. A new game creates one race per id of its blueprint's list; a load
// initializes again the races it references. Races join the list as they announce their initialization.
class RaceManager final : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::RaceManager;
  RaceManager() = default;
  explicit RaceManager(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the manager announces itself.
  void Initialize() override;

  // The live races in the order they announced themselves.
  std::vector<std::shared_ptr<Race>> AllRaces() const;
  // The first race whose id equals the id exactly; nothing when none does.
  std::shared_ptr<Race> GetRace(const std::string& id) const;
  // GetRace of each id, in order, nothing at the place of an unknown id.
  std::vector<std::shared_ptr<Race>> GetRaces(const std::vector<std::string>& ids) const;

 protected:
  void PrimeInitialization() override;
  void OnBeforeCreated() override;
  void OnBeforeLoaded() override;

 private:
  std::shared_ptr<RacesComponent> racesComponent;
  std::vector<std::weak_ptr<Race>> allRaces;
};

}  // namespace project
