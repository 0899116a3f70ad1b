#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/entities/controllers/MainController.h"
#include "framework/foundation/utilities/TimeSpan.h"
#include "framework/services/boosts/BoostStatus.h"
#include "framework/services/expirations/IExpiring.h"
#include "framework/services/localization/Token.h"
#include "framework/services/purchases/IPurchasableItem.h"
#include "platform/engine/assets/Picture.h"

namespace core {

class BoostLogicController;
class BoostStatusComponent;
class DescriptionComponent;
class ExpirationController;
class NameComponent;
class PictureComponent;

// The main controller of a boost: an item a purchase applies, whose logic starts its effect when it is
// activated and which ends when its expiry arrives (Active, then Expired, then Destroyed).
class BoostController final : public MainController, public IPurchasableItem, public IExpiring {
 public:
  static constexpr TypeAlias Alias = TypeAlias::BoostController;
  BoostController() = default;
  explicit BoostController(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SetEntity(const EntityPtr& entity) override;
  // The main controller's initialization run, then the Initialized announcement.
  void Initialize() override;
  // The main controller's disabling, then the boost entity leaves its dimension.
  void Disable() override;

  std::optional<std::string> Name() const;
  std::optional<std::string> Description(const Tokens& tokens = {}) const;
  std::shared_ptr<const platform::Picture> Icon() const;
  TimeSpan TimeTillExpired() const;
  BoostStatus GetBoostStatus() const;
  // A different status is stored and announced.
  void SetBoostStatus(BoostStatus status);

  // Bought and brought into the game: activates.
  void OnApply() override { Activate(); }
  // Expired, then disabled (so observers see Destroyed last).
  void OnExpired() override;

  // Attaches the expiration controller, marks the boost active, starts its logic and its expiry.
  void Activate();
  void StartExpirationManually();
  void CancelExpiration();

 protected:
  void PrimeInitialization() override;
  // A loaded active boost binds its expiration controller as Activate does, so its expiry answers again.
  void OnAfterLoaded() override;
  void DisableSendMessages() override;

 private:
  ExpirationController& RequireExpiration() const;

  std::shared_ptr<BoostLogicController> boostLogicController;
  std::shared_ptr<NameComponent> nameComponent;
  std::shared_ptr<DescriptionComponent> descriptionComponent;
  std::shared_ptr<PictureComponent> pictureComponent;
  std::shared_ptr<ExpirationController> expirationController;
  std::shared_ptr<BoostStatusComponent> boostStatusComponent;
};

}  // namespace core
