#pragma once

#include <cstdint>
#include <memory>

#include "framework/entities/controllers/EntityController.h"

namespace project {

class MoneyStat;

// A character's purse: the base of its MoneyStat (added when missing). Money has no yearly refill.
class MoneyController final : public core::EntityController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::MoneyController;
  MoneyController() = default;
  explicit MoneyController(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  void SetEntity(const core::EntityPtr& entity) override;

  std::int32_t MoneyLeft() const;
  // base + money; only the stat's own clamping bounds it.
  void AddMoney(std::int32_t money);
  // base - money, never below 0.
  void SpendMoney(std::int32_t money);
  // False and nothing changes when the purse holds less; a negative amount always succeeds and adds.
  bool TrySpendMoney(std::int32_t money);
  bool HasMoney(std::int32_t money) const;

  const std::shared_ptr<MoneyStat>& GetMoneyStat() const { return moneyStat; }

 private:
  std::shared_ptr<MoneyStat> moneyStat;
};

}  // namespace project
