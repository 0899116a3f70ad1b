#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/entities/core/Component.h"
#include "platform/core/JsonFields.h"

namespace project {

// How long a buff lasts and which buffs it keeps off; designer data of a buff blueprint.
class BuffSettings final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::BuffSettings;
  static constexpr bool ReadOnly = true;

  BuffSettings() = default;
  explicit BuffSettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // 0 or less: the buff lasts for good.
  std::int32_t numberOfTurns = 0;
  // Ids of the buffs that cannot be applied while this one is.
  std::vector<std::string> blockedBuffsIds;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("numberOfTurns", numberOfTurns);
    visitor.Field("blockedBuffsIds", blockedBuffsIds);
  }
};

}  // namespace project
