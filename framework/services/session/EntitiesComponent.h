#pragma once

#include <vector>

#include "framework/entities/core/Component.h"
#include "framework/services/session/EntityCreationInfo.h"
#include "platform/core/JsonFields.h"

namespace core {

// The companion entities the session makes with a game, on the session entity's blueprint.
class EntitiesComponent final : public Component, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::EntitiesComponent;
  static constexpr bool ReadOnly = true;

  EntitiesComponent() = default;
  explicit EntitiesComponent(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }

  std::vector<EntityCreationInfo> entityCreationInfos;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override { visitor.Field("entityCreationInfos", entityCreationInfos); }
};

}  // namespace core
