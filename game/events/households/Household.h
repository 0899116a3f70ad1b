#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/MainController.h"
#include "framework/entities/messages/Changed.h"
#include "framework/services/localization/Token.h"
#include "game/life/ITurnBased.h"
#include "game/life/turns/IMechanic.h"
#include "platform/reactive/Observable.h"

namespace core {
class DescriptionComponent;
class NameComponent;
}  // namespace core

namespace project {

class HouseholdSettings;
class HouseholdStatusComponent;
class HouseholdVariant;
class ReservedExpanses;

// One of the hero's living standards (diet, clothes, housewares, sport). While switched on by the
// hero's age it holds one variant, whose yearly cost sits in the household's reserve; at each year's
// end it applies the variant's effects, pays the year and keeps the best variant still affordable,
// searching from the current one downwards.
class Household final : public core::MainController, public ITurnBased, public IMechanic {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::Household;
  Household() = default;
  explicit Household(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  void SetEntity(const core::EntityPtr& entity) override;

  std::string Name() const;
  std::string Description(const core::Tokens& tokens = {}) const;
  bool IsActivated() const;
  // The blueprint's variants; empty without settings.
  const std::vector<HouseholdVariant>& Variants() const;
  std::int32_t CurrentIndex() const;
  // -1 or a variant's index is stored and its change announced (also when the same); anything else
  // logs "Something went wrong" and changes nothing.
  void SetCurrentIndex(std::int32_t index);
  // Nothing while no variant is chosen.
  const HouseholdVariant* CurrentVariant() const;
  platform::Observable<core::Changed<HouseholdStatusComponent>> OnVariantChanged(bool notifyCurrent) const;

  // Affordable and not the current variant.
  bool CanChooseVariant(const HouseholdVariant& variant) const;
  // The reserve can hold both costs, counting what this household holds already.
  bool CanChooseVariantInner(const HouseholdVariant& variant) const;
  // Reserves the variant's costs (a cheaper one hands the difference back) and makes it current;
  // false, logged, for a variant of another household or one that cannot be paid.
  bool ChooseVariant(const HouseholdVariant& variant);
  // The first variant from startIndex down to 0 that can be paid is chosen; with none, the error is
  // logged and no variant is chosen.
  void ChoseLastPossibleVariant(std::int32_t startIndex);

  void OnActivated() override;
  // No variant any more; what was reserved for the coming year goes back to the hero.
  void OnDeactivated() override;
  void OnTurnStart() override {}
  // While switched on: the variant's effects with the household as invoker, the year paid, then the
  // variant kept or the next cheaper affordable one chosen out of the refilled pool.
  void OnTurnEnd() override;

  // From prime initialization on.
  const std::shared_ptr<ReservedExpanses>& Reserve() const { return reservedExpanses; }

 protected:
  // The reserve is got or made.
  void PrimeInitialization() override;

 private:
  // The index of the very variant in this household's list, or -1.
  std::int32_t IndexOf(const HouseholdVariant& variant) const;

  std::shared_ptr<ReservedExpanses> reservedExpanses;
  std::shared_ptr<core::NameComponent> nameComponent;
  std::shared_ptr<core::DescriptionComponent> descriptionComponent;
  std::shared_ptr<HouseholdSettings> householdSettings;
  std::shared_ptr<HouseholdStatusComponent> householdStatusComponent;
};

}  // namespace project
