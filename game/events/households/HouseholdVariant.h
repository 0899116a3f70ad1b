#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/services/localization/LocalizableText.h"
#include "game/events/effects/GameEffect.h"
#include "game/life/records/RecordSlot.h"
#include "platform/core/JsonFields.h"
#include "platform/engine/assets/Picture.h"

namespace project {

// One living standard of a household: its yearly cost in action points and money and the game
// effects of every year lived on it. Part of the household's blueprint settings.
class HouseholdVariant final : public platform::JsonFields {
 public:
  std::string Name() const { return nameLocalizableText.Localize(); }
  // The localized free word for a variant costing nothing; else the money part and the action-point
  // part, each amount red where the running hero's purse or free points fall short of it, then the
  // per-year word, joined with unbreakable spaces.
  std::string CostText() const;

  core::LocalizableText nameLocalizableText;
  std::shared_ptr<const platform::Picture> picture;
  std::int32_t aPCost = 0;
  std::int32_t moneyCost = 0;
  // Entries that did not read stay empty and are skipped.
  std::vector<RecordSlot<GameEffect>> gameEffects;

 protected:
  // A picture location with no file is written to the error log with the data's origin.
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override;
};

}  // namespace project
