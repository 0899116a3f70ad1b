#pragma once

#include "framework/services/stats/BoolStat.h"
#include "framework/services/stats/BoolStatController.h"
#include "framework/services/stats/FloatStat.h"
#include "framework/services/stats/FloatStatController.h"
#include "framework/services/stats/IntStat.h"
#include "framework/services/stats/IntStatController.h"

namespace core::testing {

// Stats declared as the game declares its own: by alias alone.
class AgeStat final : public IntStatOf<AgeStat, TypeAlias::AgeStat> {};
class MoneyStat final : public IntStatOf<MoneyStat, TypeAlias::MoneyStat> {};
class HappinessStat final : public FloatStatOf<HappinessStat, TypeAlias::HappinessStat> {};
// No bool stat exists in the game; this one borrows a free alias.
class FlagStat final : public BoolStatOf<FlagStat, TypeAlias::Unsorted> {};

// Stat controllers name their own alias, as the game's do.
class AgeController final : public IntStatController<AgeStat> {
 public:
  static constexpr TypeAlias Alias = TypeAlias::HeroActionPointsController;

  AgeController() = default;
  explicit AgeController(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
};
class HappinessController final : public FloatStatController<HappinessStat> {
 public:
  static constexpr TypeAlias Alias = TypeAlias::FriendshipAndRomance;

  HappinessController() = default;
  explicit HappinessController(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
};
class FlagController final : public BoolStatController<FlagStat> {
 public:
  static constexpr TypeAlias Alias = TypeAlias::ReservedExpanses;

  FlagController() = default;
  explicit FlagController(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
};

}  // namespace core::testing
