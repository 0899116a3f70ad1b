#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/entities/controllers/MainController.h"
#include "framework/services/localization/Token.h"
#include "platform/engine/assets/Picture.h"

namespace core {

class CostComponent;
class DescriptionComponent;
class IPurchaseStrategy;
class NameComponent;
class PictureComponent;
class PurchaseReferenceComponent;
class PurchaseStatusComponent;

// The main controller of a purchase entity: one purchasable item for a price, whether it has been
// bought and applied, and the strategy that shows the item and brings it into the game. Nothing here
// takes the price: the shop that sells it uses Cost, the premium currency's balance and Purchased.
class InGamePurchaseController final : public MainController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::InGamePurchase;
  InGamePurchaseController() = default;
  explicit InGamePurchaseController(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SetEntity(const EntityPtr& entity) override;
  // The main controller's disabling, then the purchase entity leaves its dimension.
  void Disable() override;

  // 0 for a free purchase (no cost component).
  std::int32_t Cost() const;
  bool IsFree() const { return costComponent == nullptr; }
  // The purchase entity's blueprint id.
  std::optional<std::string> PurchaseId() const;
  bool Purchased() const;
  // A different value is stored and announced.
  void SetPurchased(bool value);
  bool Applied() const;
  void SetApplied(bool value);
  // The purchase's own texts and picture, else the strategy's.
  std::optional<std::string> Name() const;
  std::optional<std::string> Description(const Tokens& tokens = {}) const;
  std::shared_ptr<const platform::Picture> Icon() const;
  std::shared_ptr<Entity> TempPurchasableEntity() const;
  const std::shared_ptr<IPurchaseStrategy>& PurchaseStrategy() const { return purchaseStrategy; }

  // Brings a bought (or free) purchase into the game, once; logs and changes nothing otherwise.
  void Apply();

 protected:
  // Links the strategy (a copy of the reference's logic asset, or a standard one) without initializing
  // it: the rest of this initialization run does.
  void PrimeInitialization() override;

 private:
  void PublishStatusChanged();

  std::shared_ptr<CostComponent> costComponent;
  std::shared_ptr<PurchaseReferenceComponent> purchaseReferenceComponent;
  std::shared_ptr<PurchaseStatusComponent> purchaseStatusComponent;
  std::shared_ptr<NameComponent> nameComponent;
  std::shared_ptr<DescriptionComponent> descriptionComponent;
  std::shared_ptr<PictureComponent> pictureComponent;
  std::shared_ptr<IPurchaseStrategy> purchaseStrategy;
};

}  // namespace core
