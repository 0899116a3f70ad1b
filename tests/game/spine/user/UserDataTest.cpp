/*
 * Checks that the premium currency balance is mirrored in the preferences store and that spending
 * is judged against it. The fixture installs a new in-memory store, application state and message
 * hub for each test. NewUserData then builds a controller in the current state, and the currency
 * controller it hands out reads and writes the "PremiumCurrency" key.
 */
#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/application/ApplicationState.h"
#include "framework/services/ServiceTypes.h"
#include "game/spine/App.h"
#include "game/spine/SpineTypes.h"
#include "game/spine/user/PremiumCurrencyController.h"
#include "game/spine/user/UserDataController.h"
#include "platform/engine/preferences/MemoryPreferencesStore.h"
#include "platform/engine/preferences/Preferences.h"
#include "platform/reactive/MessageBroker.h"

namespace project {
namespace {

// Called from a static initializer, so it has run before main starts the tests.
const bool registered = [] {
  UseSpineTypes();
  return true;
}();

class UserDataTest : public ::testing::Test {
 protected:
  // The preferences member is ready here although it is declared further down, because members are
  // initialised before the constructor body runs.
  UserDataTest() {
    platform::Preferences::Use(preferences);
    core::ApplicationState::SetCurrent(std::make_shared<core::ApplicationState>());
    App::SetMessageHub(std::make_shared<platform::MessageBroker>());
  }
  // Clears the process-wide settings in reverse order, so the next test does not start with this
  // one's objects.
  ~UserDataTest() override {
    App::SetMessageHub(nullptr);
    core::ApplicationState::SetCurrent(nullptr);
    platform::Preferences::Use(nullptr);
  }

  // Takes whichever application state is current at the call, so a test can swap the state and
  // then build the user data anew in it.
  static std::shared_ptr<UserDataController> NewUserData() {
    const auto userData = core::ECF::CreateWithNewEntity<UserDataController>(core::ApplicationState::Current()->Application());
    userData->Initialize();
    return userData;
  }

  std::shared_ptr<platform::MemoryPreferencesStore> preferences = std::make_shared<platform::MemoryPreferencesStore>();
};

TEST_F(UserDataTest, TheBalanceLivesInThePreferencesAndSurvivesALostApplicationState) {
  const auto currency = NewUserData()->PremiumCurrencyController();
  ASSERT_NE(currency, nullptr);
  EXPECT_EQ(currency->PremiumCurrency(), 0);
  EXPECT_EQ(preferences->GetInt("PremiumCurrency", -1), 0) << "the current value is mirrored too";
  currency->AddPC(30);
  EXPECT_EQ(preferences->GetInt("PremiumCurrency", -1), 30);

  // The state file is lost: a new user-data entity reads the balance back.
  core::ApplicationState::SetCurrent(std::make_shared<core::ApplicationState>());
  // The new state holds no balance and the store was kept, so 30 can come only from the
  // preferences.
  EXPECT_EQ(NewUserData()->PremiumCurrencyController()->PremiumCurrency(), 30);
}

TEST_F(UserDataTest, SpendingFollowsTheBalance) {
  // Set before the controller is built, so that it starts from 10 instead of 0.
  preferences->SetInt("PremiumCurrency", 10);
  const auto currency = NewUserData()->PremiumCurrencyController();
  EXPECT_TRUE(currency->CanSpend(10));
  EXPECT_FALSE(currency->TrySpendPC(11));
  EXPECT_EQ(currency->PremiumCurrency(), 10);
  EXPECT_TRUE(currency->TrySpendPC(10));
  EXPECT_EQ(currency->PremiumCurrency(), 0);
  EXPECT_FALSE(currency->CanSpend(1));
  // Unlike TrySpendPC, SpendPC does not refuse when the balance is too low: 0 less 5 gives -5, and
  // the store follows below zero too.
  currency->SpendPC(5);
  EXPECT_EQ(currency->PremiumCurrency(), -5);
  EXPECT_EQ(preferences->GetInt("PremiumCurrency", 0), -5);
}

}  // namespace
}  // namespace project
