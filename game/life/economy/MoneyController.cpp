/*
 * Reads and rewrites the base of one MoneyStat that is fetched when the entity is set, so an
 * entity must be set before the money methods are called.
 */
#include "game/life/economy/MoneyController.h"

#include "framework/entities/core/Entity.h"
#include "game/life/economy/MoneyStat.h"

namespace project {

void MoneyController::SetEntity(const core::EntityPtr& entity) {
  EntityController::SetEntity(entity);
  moneyStat = entity ? entity->GetOrAdd<MoneyStat>() : nullptr;
}

std::int32_t MoneyController::MoneyLeft() const { return moneyStat->Base(); }

void MoneyController::AddMoney(std::int32_t money) { moneyStat->SetBase(moneyStat->Base() + money); }

void MoneyController::SpendMoney(std::int32_t money) {
  const std::int32_t left = moneyStat->Base() - money;
  // With 30 held, spending 50 gives -20, which is stored as 0.
  moneyStat->SetBase(left < 0 ? 0 : left);
}

bool MoneyController::TrySpendMoney(std::int32_t money) {
  if (moneyStat->Base() < money) return false;
  SpendMoney(money);
  return true;
}

bool MoneyController::HasMoney(std::int32_t money) const { return moneyStat->Base() >= money; }

}  // namespace project
