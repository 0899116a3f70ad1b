#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/entities/controllers/EntityController.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace project {

class ActionPointsStat;
class HeroActionPointsController;
class MoneyController;
class MoneyStat;

// What a yearly commitment of the hero (a job, the school, a household, a pet) holds aside for the
// year: the bases of its own entity's MoneyStat and ActionPointsStat. Reserving and handing back only
// move amounts between the hero's free pool and the reserve; spending removes them.
class ReservedExpanses final : public core::EntityController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::ReservedExpanses;
  ReservedExpanses() = default;
  explicit ReservedExpanses(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // Takes the entity's two stats, adding either when missing.
  void SetEntity(const core::EntityPtr& entity) override;
  // Binds the hero's pools, now or when the hero first announces itself.
  void Initialize() override;

  std::int32_t ReservedAP() const;
  std::int32_t ReservedMoney() const;
  bool CanReserveAP(std::int32_t totalAmount) const;
  bool CanReserveMoney(std::int32_t totalAmount) const;
  // Makes the reserve hold totalAmount; the difference leaves or returns to the hero. Callers test
  // first with the matching CanReserve.
  void ReserveAP(std::int32_t totalAmount);
  void ReserveMoney(std::int32_t totalAmount);
  void ReturnUnusedReserves();
  // The year is paid: the reserve empties and nothing goes back to the hero.
  void SpendAllReserves();

  // "-", or the money and action-point parts followed by the localized per-year word.
  std::string CostText() const;
  // Once per change of either stat; with notifyCurrent, once more on subscribing.
  platform::Observable<platform::Unit> OnMoneyOrAPChanged(bool notifyCurrent) const;

  const std::shared_ptr<MoneyStat>& ReservedMoneyStat() const { return reservedMoneyStat; }
  const std::shared_ptr<ActionPointsStat>& ReservedActionPointsStat() const { return reservedActionPointsStat; }

 private:
  void BindHero(core::Entity& hero);

  std::weak_ptr<HeroActionPointsController> heroActionPoints;
  std::weak_ptr<MoneyController> money;
  std::shared_ptr<MoneyStat> reservedMoneyStat;
  std::shared_ptr<ActionPointsStat> reservedActionPointsStat;
};

}  // namespace project
