/*
 * Keeps a household's chosen variant and the reserve that pays for it. Choosing reserves the AP
 * and money costs, then stores the index in the status component and announces the change.
 * Activation starts from the default variant and searches downwards, each turn end applies
 * effects, pays and chooses again, and deactivation clears the choice and returns the reserve.
 * SetEntity and PrimeInitialization must both have run before that, because the status and reserve
 * pointers are used unchecked.
 */
#include "game/events/households/Household.h"

#include "framework/entities/core/Entity.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/services/localization/DescriptionComponent.h"
#include "framework/services/localization/NameComponent.h"
#include "game/events/households/HouseholdSettings.h"
#include "game/events/households/HouseholdStatusComponent.h"
#include "game/life/economy/ReservedExpanses.h"
#include "game/life/turns/IMechanicExtensions.h"
#include "platform/core/Log.h"

namespace project {

void Household::SetEntity(const core::EntityPtr& entity) {
  MainController::SetEntity(entity);
  nameComponent = entity->GetShared<core::NameComponent>();
  descriptionComponent = entity->GetShared<core::DescriptionComponent>();
  householdSettings = entity->GetShared<HouseholdSettings>();
  // The status is added when missing, unlike the three parts above, whose absence the getters
  // handle with empty results.
  householdStatusComponent = entity->GetOrAdd<HouseholdStatusComponent>();
}

void Household::PrimeInitialization() {
  MainController::PrimeInitialization();
  reservedExpanses = e->GetOrCreate<ReservedExpanses>();
}

std::string Household::Name() const { return nameComponent ? nameComponent->Name() : std::string(); }

std::string Household::Description(const core::Tokens& tokens) const {
  return descriptionComponent ? descriptionComponent->Description(tokens) : std::string();
}

bool Household::IsActivated() const { return IMechanicExtensions::IsActivated(*this); }

const std::vector<HouseholdVariant>& Household::Variants() const {
  // Static, so that a reference to an empty list can be returned without dangling.
  static const std::vector<HouseholdVariant> none;
  return householdSettings ? householdSettings->householdVariants : none;
}

std::int32_t Household::CurrentIndex() const { return householdStatusComponent->chosenVariantIndex; }

void Household::SetCurrentIndex(std::int32_t index) {
  // With three variants, -1 to 2 are accepted. The size is cast to signed because -1 compared with
  // an unsigned size would become a huge number and be rejected.
  if (index < -1 || index >= static_cast<std::int32_t>(Variants().size())) {
    platform::Log::Error("Something went wrong");
    return;
  }
  householdStatusComponent->chosenVariantIndex = index;
  core::EcsReactiveExtensions::PublishChanged(householdStatusComponent, *e);
}

const HouseholdVariant* Household::CurrentVariant() const {
  const std::int32_t index = CurrentIndex();
  const auto& variants = Variants();
  return index < 0 || index >= static_cast<std::int32_t>(variants.size()) ? nullptr : &variants[static_cast<std::size_t>(index)];
}

platform::Observable<core::Changed<HouseholdStatusComponent>> Household::OnVariantChanged(bool notifyCurrent) const {
  return core::EcsReactiveExtensions::OnChanged<HouseholdStatusComponent>(*e, HouseholdStatusComponent::Alias, notifyCurrent);
}

// Compares addresses, so the argument must be an element of Variants() itself; a copy with equal
// content gives -1.
std::int32_t Household::IndexOf(const HouseholdVariant& variant) const {
  const auto& variants = Variants();
  for (std::size_t i = 0; i < variants.size(); ++i)
    if (&variants[i] == &variant) return static_cast<std::int32_t>(i);
  return -1;
}

bool Household::CanChooseVariant(const HouseholdVariant& variant) const {
  return CanChooseVariantInner(variant) && &variant != CurrentVariant();
}

bool Household::CanChooseVariantInner(const HouseholdVariant& variant) const {
  return reservedExpanses->CanReserveAP(variant.aPCost) && reservedExpanses->CanReserveMoney(variant.moneyCost);
}

bool Household::ChooseVariant(const HouseholdVariant& variant) {
  const std::int32_t index = IndexOf(variant);
  if (index < 0) {
    platform::Log::Error(ToString() + " doesn't contain " + variant.Name() + ".");
    return false;
  }
  // Both costs are checked before either is reserved, so a refusal leaves the reserve as it was.
  // CanChooseVariant would not do here: it refuses the current variant, which OnTurnEnd chooses
  // again to reserve the coming year.
  if (!CanChooseVariantInner(variant)) {
    platform::Log::Error("Attempt to chose variant " + variant.Name() + " which cannot be chosen.");
    return false;
  }
  reservedExpanses->ReserveAP(variant.aPCost);
  reservedExpanses->ReserveMoney(variant.moneyCost);
  SetCurrentIndex(index);
  return true;
}

void Household::ChoseLastPossibleVariant(std::int32_t startIndex) {
  const auto& variants = Variants();
  const std::int32_t last = static_cast<std::int32_t>(variants.size()) - 1;
  // A start beyond the list is clamped: 5 with three variants tries 2, 1 and 0. A start of -1
  // tries nothing and goes straight to the error.
  for (std::int32_t i = std::min(startIndex, last); i >= 0; --i) {
    const HouseholdVariant& variant = variants[static_cast<std::size_t>(i)];
    if (!CanChooseVariantInner(variant)) continue;
    ChooseVariant(variant);
    return;
  }
  platform::Log::Error("Не удается выбрать ни одного варианта для " + ToString() + ". " +
                       "Добавьте бесплатный вариант, чтобы он мог быть выбран, если денег/AP не хватает на что-то большее.");
  SetCurrentIndex(-1);
}

void Household::OnActivated() { ChoseLastPossibleVariant(householdSettings ? householdSettings->defaultIndex : -1); }

void Household::OnDeactivated() {
  SetCurrentIndex(-1);
  // Outside its window the household pays no more years: what it held for the coming one goes back,
  // or it would stay held for the rest of the life.
  reservedExpanses->ReturnUnusedReserves();
}

void Household::OnTurnEnd() {
  if (!IsActivated()) return;
  if (const HouseholdVariant* variant = CurrentVariant()) {
    // A copy: an effect may not change the list, but the year's effects are the ones chosen now.
    const std::vector<RecordSlot<GameEffect>> effects = variant->gameEffects;
    // Empty effect slots are skipped.
    for (const auto& effect : effects)
      if (effect) effect->Calculate(e);
  }
  // Paid before the next choice, because this call spends everything held and would otherwise
  // consume the coming year's reservation at once.
  reservedExpanses->SpendAllReserves();
  // The search never climbs. A household that drops from variant 2 to 1 starts from 1 the
  // following year, even if 2 has become affordable again.
  ChoseLastPossibleVariant(CurrentIndex());
}

}  // namespace project
