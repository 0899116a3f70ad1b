/*
 * Follows a boost from creation through activation and expiry to destruction, including a purchase
 * and a save and load. The fixture defines two blueprints: one describes a boost with its logic,
 * name and countdown, the other a purchase that refers to the boost by id. The tests build
 * controllers from them through ECF, initialize and activate them, then advance time with Tick.
 * Progress is read from the boost's status, its remaining time and its entity's presence in the
 * game dimension.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "framework/entities/controllers/ControllerCast.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "framework/services/boosts/BoostController.h"
#include "framework/services/boosts/BoostLogicController.h"
#include "framework/services/boosts/BoostStatusComponent.h"
#include "framework/services/localization/NameComponentBuilder.h"
#include "framework/services/purchases/InGamePurchaseController.h"
#include "framework/services/purchases/PurchaseReferenceComponentBuilder.h"
#include "tests/framework/services/expirations/ExpirationWorld.h"
#include "tests/support/RecordBytes.h"

namespace core::testing {
namespace {

// Counts how often a boost started applying its effect.
class CountingBoostLogic final : public BoostLogicController {
 public:
  static constexpr TypeAlias Alias = TypeAlias::DummyBuffLogic;
  // Static because the framework creates the logic and the tests hold no instance of it. The count
  // is shared across the tests, so SetUp resets it.
  static inline int started = 0;
  CountingBoostLogic() = default;
  explicit CountingBoostLogic(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void StartApplying() override { ++started; }
};

// The constant exists for its initializer's side effect: it queues the class for the type registry
// during static initialization, before the tests run.
const bool registered = [] {
  TypeUtilities::AddRegistrar([](TypeRegistry& registry) { registry.Add<CountingBoostLogic>(); });
  return true;
}();

class BoostsTest : public ExpirationWorld {
 public:
  void SetUp() override {
    ExpirationWorld::SetUp();
    CountingBoostLogic::started = 0;
    auto type = std::make_shared<TypeComponentBuilder>();
    type->component->SetAlias(TypeAlias::BoostController);
    auto logic = std::make_shared<InitializedComponentBuilder>();
    // This is the alias of CountingBoostLogic, so a boost built from this blueprint gets the
    // counting logic.
    logic->component->initializedControllers = {TypeAlias::DummyBuffLogic};
    auto name = std::make_shared<NameComponentBuilder>();
    name->component->localizableText = LocalizableText("Boost name", "");
    // The 3 seconds start on apply, not on creation; until then the remaining time reads as
    // MaxValue.
    Blueprint("Boost", {type, logic, name, Expiry(ExpirationStarts::OnApply, ExpirationConditions::Countdown, 3)});

    auto purchaseType = std::make_shared<TypeComponentBuilder>();
    purchaseType->component->SetAlias(TypeAlias::InGamePurchase);
    auto reference = std::make_shared<PurchaseReferenceComponentBuilder>();
    // Has to match the id of the blueprint above, through which the purchase finds its boost and
    // its name.
    reference->component->purchaseReference = "Boost";
    Blueprint("BoostPurchase", {purchaseType, reference});
  }

  // Returns a boost that is initialized but not activated: its status is None and its countdown
  // has not begun until the caller uses OnApply or Activate.
  std::shared_ptr<BoostController> NewBoost() {
    auto boost = ControllerCast<BoostController>(ECF::CreateWithEntityBuilder("Boost", game));
    boost->Initialize();
    return boost;
  }
};

TEST_F(BoostsTest, AnActivatedBoostAppliesItsLogicAndExpiresThroughExpiredToDestroyed) {
  std::vector<std::shared_ptr<BoostController>> announced;
  // Subscribed before the boost is made, because the announcement comes out of Initialize.
  EntityController::OnInitialized<BoostController>(gameBroker).Subscribe([&](const std::shared_ptr<BoostController>& boost) {
    announced.push_back(boost);
  });
  const auto boost = NewBoost();
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0], boost);
  EXPECT_EQ(boost->Name(), "Boost name");
  EXPECT_EQ(boost->GetBoostStatus(), BoostStatus::None);
  EXPECT_EQ(boost->TimeTillExpired(), TimeSpan::MaxValue());

  std::vector<BoostStatus> statuses;
  // Held separately so that the guid can still be asked for after the boost has ended and its
  // entity has left the game.
  const EntityPtr entity = boost->GetEntity();
  EcsReactiveExtensions::OnChanged<BoostStatusComponent>(*entity).Subscribe(
      [&](const Changed<BoostStatusComponent>& change) { statuses.push_back(change.component->boostStatus); });
  boost->OnApply();
  EXPECT_EQ(CountingBoostLogic::started, 1);
  EXPECT_EQ(boost->GetBoostStatus(), BoostStatus::Active);
  EXPECT_EQ(boost->TimeTillExpired(), TimeSpan::FromSeconds(3));
  boost->SetBoostStatus(BoostStatus::Active);
  EXPECT_EQ(statuses.size(), 1u) << "the present status announces nothing";

  timeSystem->RunTime();
  // Three ticks of one second use up the countdown, and the boost passes through Expired and
  // Destroyed without further calls.
  Tick(1, 3);
  EXPECT_EQ(statuses, (std::vector<BoostStatus>{BoostStatus::Active, BoostStatus::Expired, BoostStatus::Destroyed}));
  EXPECT_EQ(game->GetEntityById(entity->Guid()), nullptr);
}

TEST_F(BoostsTest, ABoostDisabledWithoutExpiringGoesStraightToDestroyed) {
  const auto boost = NewBoost();
  boost->Activate();
  boost->CancelExpiration();
  timeSystem->RunTime();
  // Five seconds exceed the 3 of the countdown, so a boost still Active here shows that the
  // cancellation held.
  Tick(5);
  EXPECT_EQ(boost->GetBoostStatus(), BoostStatus::Active);
  boost->Disable();
  EXPECT_EQ(boost->GetBoostStatus(), BoostStatus::Destroyed);
  EXPECT_THROW(NewBoost()->StartExpirationManually(), platform::InvalidOperationException) << "not activated";
}

TEST_F(BoostsTest, ABoughtBoostIsActiveInTheGameAndItsShowcaseCopyStays) {
  auto purchase = ControllerCast<InGamePurchaseController>(ECF::CreateWithEntityBuilder("BoostPurchase", application));
  purchase->Initialize();
  // The purchase blueprint has no name component; the name comes from the boost it refers to.
  EXPECT_EQ(purchase->Name(), "Boost name");
  purchase->Apply();
  ASSERT_EQ(game->GetEntitiesByType(TypeAlias::BoostController).size(), 1u);
  const EntityPtr bought = game->GetEntitiesByType(TypeAlias::BoostController)[0];
  EXPECT_EQ(bought->Get<BoostStatusComponent>()->boostStatus, BoostStatus::Active);
  EXPECT_EQ(CountingBoostLogic::started, 1);
  EXPECT_EQ(appTemp->GetEntitiesByType(TypeAlias::BoostController).size(), 1u);
  const auto showcase = appTemp->GetEntitiesByType(TypeAlias::BoostController)[0]->Get<BoostStatusComponent>();
  // A showcase without a status component is accepted too; the null test stands first so that the
  // pointer is not dereferenced.
  EXPECT_TRUE(!showcase || showcase->boostStatus == BoostStatus::None) << "the showcase copy is never activated";
}

// A saved active boost answers its expiry after a load: it runs on and ends the boost, and cancelling
// or starting it by hand works as before the save.
TEST_F(BoostsTest, ALoadedActiveBoostKeepsItsExpiry) {
  int guid = 0;
  {
    const auto boost = NewBoost();
    boost->Activate();
    // The guid is what carries over: loading creates new objects, so a pointer to the old boost
    // would not lead to the loaded one.
    guid = boost->GetEntity()->Guid();
  }
  timeSystem->RunTime();
  // One second passes before the save, which leaves 2 of the 3 seconds in the record.
  Tick(1);
  const testsupport::Bytes saved = testsupport::RecordBytes(*game);
  // The old game ends with its bindings, and its expiry with them.
  const auto load = [&] {
    // The same bytes serve both loads, so each begins with 2 seconds left whatever the previous
    // one went through.
    game = testsupport::ReadRecord<Dimension>(saved);
    const EntityPtr entity = game->GetEntityById(guid);
    // The guard lets load return null when the entity is absent, so the caller's ASSERT reports
    // it.
    const auto loaded = entity ? ControllerCast<BoostController>(EntityBindingsUtility::MainController(*entity)) : nullptr;
    if (loaded) loaded->Initialize();
    return loaded;
  };

  const auto running = load();
  ASSERT_NE(running, nullptr);
  EXPECT_EQ(running->GetBoostStatus(), BoostStatus::Active);
  EXPECT_EQ(running->TimeTillExpired(), TimeSpan::FromSeconds(2));
  EXPECT_EQ(CountingBoostLogic::started, 1) << "a load does not apply the boost again";
  EXPECT_NO_THROW(running->StartExpirationManually());
  // Two seconds are enough even after the manual start, so that call does not wind the countdown
  // back to 3.
  Tick(1, 2);
  EXPECT_EQ(game->GetEntityById(guid), nullptr) << "the loaded expiry still ends the boost";

  const auto cancelled = load();
  ASSERT_NE(cancelled, nullptr);
  EXPECT_NO_THROW(cancelled->CancelExpiration());
  EXPECT_EQ(cancelled->TimeTillExpired(), TimeSpan::MaxValue());
  Tick(1, 5);
  EXPECT_NE(game->GetEntityById(guid), nullptr);
}

TEST_F(BoostsTest, BoostStatusIsOneInt32) {
  BoostStatusComponent status;
  status.boostStatus = BoostStatus::Destroyed;
  // Fixes the exact saved form: a change to the field or to the numbering of the statuses would
  // show here before it made existing saves unreadable.
  EXPECT_EQ(testsupport::RecordBytes(status), (testsupport::Bytes{0x9A, 0x13, 0x80, 0x00, 0x00, 0x00}));
}

}  // namespace
}  // namespace core::testing
