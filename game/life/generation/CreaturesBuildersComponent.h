#pragma once

#include <string>

#include "framework/entities/core/Component.h"
#include "platform/core/JsonFields.h"

namespace project {

// Designer data of the creatures manager: the blueprint id of the hero.
class CreaturesBuildersComponent final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::CreaturesBuildersComponent;
  static constexpr bool ReadOnly = true;
  CreaturesBuildersComponent() = default;
  explicit CreaturesBuildersComponent(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  std::string heroId;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("heroId", heroId); }
};

}  // namespace project
