#pragma once

#include <memory>

#include "framework/entities/controllers/MainController.h"

namespace project {

class PremiumCurrencyController;

// The player's data on an entity of the Application dimension, so it travels in the application-state
// file; the premium-currency controller sits on the same entity.
class UserDataController final : public core::MainController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::UserDataController;

  UserDataController() = default;
  explicit UserDataController(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  // The standard initialization, then the controller announces itself.
  void Initialize() override;

  std::shared_ptr<project::PremiumCurrencyController> PremiumCurrencyController() const { return premiumCurrencyController; }

 protected:
  void PrimeInitialization() override;

 private:
  std::shared_ptr<project::PremiumCurrencyController> premiumCurrencyController;
};

}  // namespace project
