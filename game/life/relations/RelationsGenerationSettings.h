/*
 * Carries the starting relatives from JSON to RelationsController, which keeps this component when
 * it is given its entity and generates nothing when the entity has none.
 */
#pragma once

#include <vector>

#include "framework/entities/core/Component.h"
#include "game/life/relations/RelationInfo.h"
#include "platform/core/JsonFields.h"

namespace project {

// Designer data of the hero's blueprint: the starting relatives, in generation order.
class RelationsGenerationSettings final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::RelationsGenerationSettings;
  static constexpr bool ReadOnly = true;
  RelationsGenerationSettings() = default;
  explicit RelationsGenerationSettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  std::vector<RelationInfo> relations;

 protected:
  // The string is the JSON key, so changing it cuts off data already written under the old one.
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("relations", relations); }
};

}  // namespace project
