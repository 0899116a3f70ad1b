/*
 * Names two blueprints by id, which the shops manager reads when it is first created; on loading
 * it goes by the references on its entity instead.
 */
#pragma once

#include <string>

#include "framework/entities/core/Component.h"
#include "platform/core/JsonFields.h"

namespace project {

// The blueprints of the two shops; designer data of the shops manager.
class ShopsManagerSettings final : public core::Component, public platform::JsonFields {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::ShopsManagerSettings;
  static constexpr bool ReadOnly = true;

  ShopsManagerSettings() = default;
  explicit ShopsManagerSettings(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // An id that yields no shop is logged at creation, and that shop is left out.
  std::string regularShopId;
  std::string magicShopId;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("regularShopId", regularShopId);
    visitor.Field("magicShopId", magicShopId);
  }
};

}  // namespace project
