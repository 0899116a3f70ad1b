#pragma once

#include "framework/entities/controllers/EntityController.h"
#include "platform/reactive/ReactiveProperty.h"

namespace project {

// The premium-currency balance. It lives in the preferences ("PremiumCurrency"), not in the
// application state, so it survives a lost state file; every value is written back at once.
class PremiumCurrencyController final : public core::EntityController {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::PremiumCurrencyController;
  static constexpr const char* PreferenceKey = "PremiumCurrency";

  PremiumCurrencyController() = default;
  explicit PremiumCurrencyController(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }
  ~PremiumCurrencyController() override;

  // Takes the balance from the preferences and mirrors every later value into them.
  void Initialize() override;

  const platform::ReactiveProperty<int>& PremiumCurrencyR() const { return premiumCurrency; }
  int PremiumCurrency() const { return premiumCurrency.Value(); }
  void AddPC(int value);
  // Without a check: callers that must not go below zero use TrySpendPC.
  void SpendPC(int value);
  // False and nothing changed when the balance is below the value.
  bool TrySpendPC(int value);
  bool CanSpend(int value) const { return PremiumCurrency() >= value; }

 private:
  platform::ReactiveProperty<int> premiumCurrency;
  platform::Disposable mirror;
};

}  // namespace project
