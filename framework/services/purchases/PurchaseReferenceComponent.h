#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/entities/core/Component.h"
#include "framework/foundation/registry/ComponentCategory.h"
#include "platform/core/JsonFields.h"

namespace core {

class PurchaseLogic;

// The item a purchase brings into the game (its blueprint id) and, optionally, the purchase logic to
// use instead of the standard strategy; blueprint data only.
class PurchaseReferenceComponent final : public Component, public platform::JsonFields {
 public:
  static constexpr TypeAlias Alias = TypeAlias::PurchaseReferenceComponent;
  static constexpr bool ReadOnly = true;
  static constexpr std::string_view Category = ComponentCategory::Purchases;
  PurchaseReferenceComponent() = default;
  explicit PurchaseReferenceComponent(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }

  // The logic set directly, else the asset of the id; nothing for neither.
  std::shared_ptr<PurchaseLogic> PurchaseLogicAsset() const;

  std::string purchaseReference;
  // The asset id of the purchase logic in designer data; empty for the standard strategy.
  std::string purchaseLogic;
  std::shared_ptr<PurchaseLogic> purchaseLogicAsset;

 protected:
  void VisitJsonFields(platform::JsonFieldVisitor& visitor) override {
    visitor.Field("purchaseReference", purchaseReference);
    visitor.Field("purchaseLogic", purchaseLogic);
  }
};

}  // namespace core
