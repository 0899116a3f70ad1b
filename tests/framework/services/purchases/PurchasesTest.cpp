/*
 * Follows in-game purchases from blueprint to applied item. SetUp registers an item and three
 * purchases that refer to it, and Purchase() builds one of these in the application and
 * initializes it. An initialized purchase holds a temporary copy of its item for display; Apply()
 * puts a separate copy into the game, provided the purchase is free or bought and not yet applied.
 * The counter in BoughtItem and the captured log show which of these steps really ran.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/entities/controllers/ControllerCast.h"
#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/MainController.h"
#include "framework/entities/core/TypeComponentBuilder.h"
#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "framework/services/localization/NameComponentBuilder.h"
#include "framework/services/purchases/CostComponentBuilder.h"
#include "framework/services/purchases/IPurchasableItem.h"
#include "framework/services/purchases/InGamePurchaseController.h"
#include "framework/services/purchases/PurchaseReferenceComponentBuilder.h"
#include "framework/services/purchases/PurchaseStatusComponent.h"
#include "framework/services/purchases/StandardPurchaseStrategy.h"
#include "platform/core/LogCapture.h"
#include "tests/framework/services/stats/StatWorld.h"
#include "tests/support/RecordBytes.h"

namespace core::testing {
namespace {

// An item that counts how often it was applied.
class BoughtItem final : public MainController, public IPurchasableItem {
 public:
  static constexpr TypeAlias Alias = TypeAlias::Item;
  // Static because the framework creates the item and the test holds no pointer to it. SetUp
  // resets it, since it outlives a single test.
  static inline int applied = 0;
  BoughtItem() = default;
  explicit BoughtItem(BlankTag) {}

  TypeAlias GetTypeAlias() const override { return Alias; }
  void OnApply() override { ++applied; }
};

// The initializer runs during static initialization and adds the registrar before any test starts;
// the returned true merely gives the variable a value.
const bool registered = [] {
  TypeUtilities::AddRegistrar([](TypeRegistry& registry) { registry.Add<BoughtItem>(); });
  return true;
}();

class PurchasesTest : public StatWorld {
 public:
  void SetUp() override {
    // The base goes first, so the world is set up before blueprints are added to it.
    StatWorld::SetUp();
    BoughtItem::applied = 0;
    auto itemType = std::make_shared<TypeComponentBuilder>();
    itemType->component->SetAlias(TypeAlias::Item);
    auto itemName = std::make_shared<NameComponentBuilder>();
    itemName->component->localizableText = LocalizableText("Item name", "");
    Blueprint("Item", {itemType, itemName});
    Blueprint("Paid", {Type(), Cost(50), Reference("Item")});
    // Leaving out the cost component is what makes this purchase free.
    Blueprint("Free", {Type(), Reference("Item")});
    auto ownName = std::make_shared<NameComponentBuilder>();
    ownName->component->localizableText = LocalizableText("Own name", "");
    // Carries a name of its own as well as the reference, to show which of the two names wins.
    Blueprint("Named", {Type(), Reference("Item"), ownName});
  }

  std::shared_ptr<InGamePurchaseController> Purchase(const std::string& blueprint) {
    auto purchase = ControllerCast<InGamePurchaseController>(ECF::CreateWithEntityBuilder(blueprint, application));
    // Initialized here, so the tests receive a purchase whose temporary item already exists.
    purchase->Initialize();
    return purchase;
  }
  static std::shared_ptr<ComponentBuilder> Type() {
    auto type = std::make_shared<TypeComponentBuilder>();
    type->component->SetAlias(TypeAlias::InGamePurchase);
    return type;
  }
  static std::shared_ptr<ComponentBuilder> Cost(int cost) {
    auto builder = std::make_shared<CostComponentBuilder>();
    builder->component->cost = cost;
    return builder;
  }
  static std::shared_ptr<ComponentBuilder> Reference(const std::string& item) {
    auto builder = std::make_shared<PurchaseReferenceComponentBuilder>();
    builder->component->purchaseReference = item;
    return builder;
  }

  platform::LogCapture log;
};

TEST_F(PurchasesTest, APurchaseShowsItsItemThroughATemporaryCopy) {
  const auto purchase = Purchase("Paid");
  EXPECT_EQ(purchase->Cost(), 50);
  EXPECT_EQ(purchase->PurchaseId(), "Paid");
  ASSERT_NE(purchase->TempPurchasableEntity(), nullptr);
  // The copy lives in the temporary dimension, apart from the game, so showing an item does not
  // count as owning it.
  EXPECT_EQ(purchase->TempPurchasableEntity()->GetDimensionName(), DimensionName::AppTemp);
  EXPECT_EQ(purchase->TempPurchasableEntity()->BlueprintId(), "Item");
  // This blueprint has no name component, so the name comes from the item; the purchase that has
  // its own name keeps it, as the last check shows.
  EXPECT_EQ(purchase->Name(), "Item name");
  EXPECT_EQ(purchase->PurchaseStrategy()->PurchasableItemId(), "Item");
  EXPECT_NE(std::dynamic_pointer_cast<StandardPurchaseStrategy>(purchase->PurchaseStrategy()), nullptr);
  EXPECT_EQ(Purchase("Named")->Name(), "Own name");
}

TEST_F(PurchasesTest, ABoughtPurchaseCopiesItsItemIntoTheGameOnce) {
  const auto purchase = Purchase("Paid");
  int statusChanges = 0;
  EcsReactiveExtensions::OnChanged<PurchaseStatusComponent>(*purchase->GetEntity()).Subscribe([&](const auto&) { ++statusChanges; });

  // Not bought yet, so this must leave one log line and change nothing else.
  purchase->Apply();
  ASSERT_EQ(log.Lines().size(), 1u);
  // The message is compared as a whole, so its wording and the purchase's ToString() are both part
  // of the check.
  EXPECT_EQ(log.Lines()[0].text, purchase->ToString() + " не приобретен, нельзя применить");
  EXPECT_FALSE(purchase->Applied());
  EXPECT_TRUE(game->GetEntitiesByType(TypeAlias::Item).empty());

  purchase->SetPurchased(true);
  // Setting the same value again must not announce a change, so the count stays at one.
  purchase->SetPurchased(true);
  EXPECT_EQ(statusChanges, 1);
  purchase->Apply();
  EXPECT_TRUE(purchase->Applied());
  // The second change is the applied flag, which sits in the same component as the purchased flag.
  EXPECT_EQ(statusChanges, 2);
  ASSERT_EQ(game->GetEntitiesByType(TypeAlias::Item).size(), 1u);
  EXPECT_EQ(BoughtItem::applied, 1);
  EXPECT_EQ(appTemp->GetEntitiesByType(TypeAlias::Item).size(), 1u) << "the temporary copy stays";

  // A second Apply is refused with its own message, so an item cannot be handed out twice for one
  // purchase.
  purchase->Apply();
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[1].text, purchase->ToString() + " уже применен, нельзя применить повторно");
  EXPECT_EQ(BoughtItem::applied, 1);
  EXPECT_EQ(game->GetEntitiesByType(TypeAlias::Item).size(), 1u);
}

TEST_F(PurchasesTest, AFreePurchaseAppliesWithoutBeingBought) {
  const auto purchase = Purchase("Free");
  EXPECT_TRUE(purchase->IsFree());
  // SetPurchased is not called before this: being free is enough for Apply to go through.
  purchase->Apply();
  EXPECT_TRUE(purchase->Applied());
  EXPECT_EQ(BoughtItem::applied, 1);
}

TEST_F(PurchasesTest, DisablingThePurchaseDropsItsTemporaryItemAndItsEntity) {
  const auto purchase = Purchase("Paid");
  const EntityPtr temp = purchase->TempPurchasableEntity();
  // Read before Disable, while the purchase still has its entity.
  const int guid = purchase->GetEntity()->Guid();
  purchase->Disable();
  EXPECT_EQ(appTemp->GetEntityById(temp->Guid()), nullptr);
  EXPECT_EQ(application->GetEntityById(guid), nullptr);
}

TEST_F(PurchasesTest, RecordsKeepTheirBytes) {
  CostComponent cost;
  EXPECT_EQ(cost.cost, 100);
  // The parentheses around the braces are needed: without them the preprocessor would split the
  // list at its commas into extra macro arguments.
  EXPECT_EQ(testsupport::RecordBytes(cost), (testsupport::Bytes{0x9C, 0x13, 0x64, 0x00, 0x00, 0x00}));
  PurchaseStatusComponent status;
  // The purchased flag is left at its default, so the two flags differ and swapping them in the
  // record would change the bytes.
  status.applied = true;
  EXPECT_EQ(testsupport::RecordBytes(status), (testsupport::Bytes{0x9D, 0x13, 0x00, 0x01}));
}

}  // namespace
}  // namespace core::testing
