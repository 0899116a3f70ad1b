#pragma once

#include <string>

#include "framework/entities/core/Component.h"
#include "platform/core/JsonFields.h"

namespace project {

// The blueprints of the hero's four households, made when the hero is first created; on the hero's
// blueprint.
class HouseholdIdsComponent final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::HouseholdIdsComponent;
  static constexpr bool ReadOnly = true;
  HouseholdIdsComponent() = default;
  explicit HouseholdIdsComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // The id for the hero's reference under Diet, Clothes, Housewares or Sport; "" for any other alias.
  const std::string& IdFor(core::TypeAlias slot) const;

  std::string dietHouseholdId;
  std::string clothesHouseholdId;
  std::string housewaresHouseholdId;
  std::string sportHouseholdId;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("dietHouseholdId", dietHouseholdId);
    visitor.Field("clothesHouseholdId", clothesHouseholdId);
    visitor.Field("housewaresHouseholdId", housewaresHouseholdId);
    visitor.Field("sportHouseholdId", sportHouseholdId);
  }
};

}  // namespace project
