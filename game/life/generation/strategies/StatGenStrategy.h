#pragma once

#include <cstdint>

#include "framework/foundation/registry/TypeAlias.h"
#include "game/life/generation/GenerationStrategy.h"

namespace project {

// Gives a new creature the stored maximum, minimum and base of one float or int stat, each by its own
// rule (a fixed value, a draw in a range, a draw around the hero's own value), then clamps the base.
// Only the stored fields change: the current value follows the base when the creature's creation ends.
class StatGenStrategy final : public GenerationStrategy {
 public:
  enum class MaxRule : std::int32_t { Direct = 0, Random = 1, FromHero = 2 };
  enum class MinRule : std::int32_t { Direct = 0, Random = 1, FromHero = 2, SameAsMax = 3 };
  enum class BaseRule : std::int32_t { Direct = 0, Random = 1, FromHero = 2, SameAsMax = 3, SameAsMin = 4 };

  // The alias names a float or int stat; every random range is the right way round.
  void CheckData(std::vector<std::string>& problems) const override;

  core::TypeAlias targetStatAlias = core::TypeAlias::None;
  bool setMax = false;
  MaxRule maxRule = MaxRule::Direct;
  float directMax = 0;
  float minimalMax = 0;
  float maximalMax = 0;
  float moreThenHeroMax = 0;
  float lessThenHeroMax = 0;
  bool setMin = false;
  MinRule minRule = MinRule::Direct;
  float directMin = 0;
  float minimalMin = 0;
  float maximalMin = 0;
  float moreThenHeroMin = 0;
  float lessThenHeroMin = 0;
  BaseRule baseRule = BaseRule::Direct;
  float directBase = 0;
  float minimalBase = 0;
  float maximalBase = 0;
  float moreThenHeroBase = 0;
  float lessThenHeroBase = 0;

 protected:
  // A target that is no float or int stat logs "Something went wrong." (the component of the alias is
  // still added). A rule around the hero is skipped while there is no hero.
  void OnGenerate(core::Entity& entity, const core::EntityPtr& invoker) override;
  void VisitRecordFields(platform::JsonFieldVisitor& visitor) override;

 private:
  template <class TStat>
  void Generate(TStat& stat) const;
};

}  // namespace project
