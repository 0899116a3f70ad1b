/*
 * Holds the two amounts, AP and money, that a pet must set aside together for each year.
 */
#pragma once

#include <cstdint>

#include "framework/entities/core/Component.h"
#include "platform/core/JsonFields.h"

namespace project {

// A pet's yearly upkeep; designer data of a pet blueprint.
class PetSettings final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::PetSettings;
  // Pet fetches this component with GetShared, while what changes during a pet's life is kept in
  // PetStatusComponent.
  static constexpr bool ReadOnly = true;

  PetSettings() = default;
  explicit PetSettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // A cost left at 0 matches what Pet assumes when a blueprint has no settings.
  std::int32_t aPCost = 0;
  std::int32_t moneyCost = 0;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("aPCost", aPCost);
    visitor.Field("moneyCost", moneyCost);
  }
};

}  // namespace project
