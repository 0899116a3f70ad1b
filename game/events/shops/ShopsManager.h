#pragma once

#include <memory>

#include "framework/entities/controllers/MainController.h"

namespace project {

class Shop;
class ShopsManagerSettings;

// The regular shop and the magic shop, built from the blueprints its settings name and referenced
// from its entity under RegularShop and MagicShop.
class ShopsManager final : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::ShopsManager;
  ShopsManager() = default;
  explicit ShopsManager(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void SetEntity(const core::EntityPtr& entity) override;
  // The standard initialization, then the manager announces itself.
  void Initialize() override;

  std::shared_ptr<Shop> RegularShop() const { return regularShop.lock(); }
  std::shared_ptr<Shop> MagicShop() const { return magicShop.lock(); }

 protected:
  // Listens to the shops announcing themselves.
  void PrimeInitialization() override;
  // Builds, references and initializes both shops.
  void OnBeforeCreated() override;
  // Initializes the two referenced shops.
  void OnBeforeLoaded() override;

 private:
  void TakeShop(const std::shared_ptr<Shop>& shop);

  std::shared_ptr<ShopsManagerSettings> settings;
  std::weak_ptr<Shop> regularShop;
  std::weak_ptr<Shop> magicShop;
};

}  // namespace project
