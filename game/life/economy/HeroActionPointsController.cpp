/*
 * Moves action points by rewriting the base and maximum of the stat, and keeps only a weak handle
 * on the hero.
 */
#include "game/life/economy/HeroActionPointsController.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "game/life/creatures/Hero.h"
#include "platform/core/Log.h"

namespace project {

void HeroActionPointsController::Initialize() {
  if (e) hero = std::dynamic_pointer_cast<Hero>(core::EntityBindingsUtility::ExistingMainController(*e));
}

void HeroActionPointsController::RestoreApToMax() { SetBase(Max()); }

bool HeroActionPointsController::TrySpendAP(std::int32_t amount) {
  if (amount < 0) {
    platform::Log::Error("Amount to spend cannot be negative.");
    return false;
  }
  // Spending is all or nothing: with 3 points free, asking for 5 changes nothing.
  if (Base() < amount) return false;
  SetBase(Base() - amount);
  return true;
}

void HeroActionPointsController::AddAP(std::int32_t amount) { SetBase(Base() + amount); }

void HeroActionPointsController::ChangeMaxAP(std::int32_t amount) {
  const std::int32_t max = Max() + amount;
  // With a minimum of 0, a maximum of 4 and an amount of -6, the -2 is raised to 0.
  SetMax(max < Min() ? Min() : max);
}

}  // namespace project
