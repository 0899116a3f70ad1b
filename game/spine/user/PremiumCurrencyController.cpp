/*
 * Keeps the balance in a reactive property whose subscription writes changes to the preferences,
 * so adding and spending only set the value.
 */
#include "game/spine/user/PremiumCurrencyController.h"

#include "platform/engine/preferences/Preferences.h"

namespace project {

PremiumCurrencyController::~PremiumCurrencyController() {
  if (mirror) mirror->Dispose();
}

void PremiumCurrencyController::Initialize() {
  EntityController::Initialize();
  // Drops the subscription of an earlier Initialize, so repeating the call does not leave two
  // writers.
  if (mirror) mirror->Dispose();
  premiumCurrency.SetValue(platform::Preferences::GetInt(PreferenceKey, 0));
  // Saved at once: a balance the player paid for must not wait for a clean exit.
  mirror = premiumCurrency.Subscribe([](const int& value) {
    platform::Preferences::SetInt(PreferenceKey, value);
    platform::Preferences::Save();
  });
}

void PremiumCurrencyController::AddPC(int value) { premiumCurrency.SetValue(PremiumCurrency() + value); }

void PremiumCurrencyController::SpendPC(int value) { premiumCurrency.SetValue(PremiumCurrency() - value); }

// The whole balance may be spent: with 10, a value of 10 leaves 0, while 11 returns false.
bool PremiumCurrencyController::TrySpendPC(int value) {
  if (!CanSpend(value)) return false;
  SpendPC(value);
  return true;
}

}  // namespace project
