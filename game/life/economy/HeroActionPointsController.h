#pragma once

#include <cstdint>
#include <memory>

#include "framework/services/stats/IntStatController.h"
#include "game/life/economy/ActionPointsStat.h"

namespace project {

class Hero;

// The hero's pool of action points: the base is what is still free this year, Max the yearly
// allowance, Min the floor of both.
class HeroActionPointsController final : public core::IntStatController<ActionPointsStat> {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::HeroActionPointsController;
  HeroActionPointsController() = default;
  explicit HeroActionPointsController(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // Takes the hero of its entity.
  void Initialize() override;

  void RestoreApToMax();
  // A negative amount is an error and changes nothing.
  bool TrySpendAP(std::int32_t amount);
  void AddAP(std::int32_t amount);
  // Max + amount, never below Min; the base stays as it is.
  void ChangeMaxAP(std::int32_t amount);

  std::shared_ptr<Hero> GetHero() const { return hero.lock(); }

 private:
  std::weak_ptr<Hero> hero;
};

}  // namespace project
