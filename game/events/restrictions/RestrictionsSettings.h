#pragma once

#include "framework/entities/core/Component.h"
#include "game/events/restrictions/RestrictionsPack.h"
#include "platform/core/JsonFields.h"

namespace project {

// The conditions of a game event or a problem source; designer data of its blueprint.
class RestrictionsSettings final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::RestrictionsSettings;
  static constexpr bool ReadOnly = true;

  RestrictionsSettings() = default;
  explicit RestrictionsSettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  RestrictionsPack restrictions;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("restrictions", restrictions); }
};

}  // namespace project
