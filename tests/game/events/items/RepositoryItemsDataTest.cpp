/*
 * Plays the repository's items, events and pets on a hero and compares the texts the events show
 * with what the bag, the purse and the list of pets then hold. SetUp makes the hero, the
 * creatures, the light and darkness, the items and the events one after another, and TearDown
 * resets the static state they were built on. Most steps go through two helpers: Given puts a
 * catalog item in the hero's bag, and RunAndAnswer launches an event and picks its first outcome.
 * Both throw on a missing item or event. Each test ends by requiring an empty error log.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/assets/AssetSystem.h"
#include "framework/services/input/InputController.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/localization/LocalizationController.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/effects/GameEffect.h"
#include "game/events/gameevents/GameEventInstance.h"
#include "game/events/gameevents/GameEventSettings.h"
#include "game/events/gameevents/GameEventsManager.h"
#include "game/events/items/Inventory.h"
#include "game/events/items/Item.h"
#include "game/events/items/ItemsManager.h"
#include "game/life/creatures/Hero.h"
#include "game/life/economy/MoneyController.h"
#include "game/life/generation/CreaturesManager.h"
#include "game/life/pets/Pet.h"
#include "game/life/pets/PetStatusComponent.h"
#include "game/life/pets/PetsController.h"
#include "game/life/world/LightAndDarkness.h"
#include "tests/framework/services/AssetWorld.h"
#include "tests/game/life/RepositoryGameWorld.h"

namespace project::testing {
namespace {

// The repository's items, their events and the events that give items and pets, run the way a
// player's choices run them on the hero of a game made from the same data.
class RepositoryItemsDataTest : public RepositoryGameWorld {
 protected:
  void SetUp() override {
    // A fatal failure inside a helper returns from that helper alone, so the wrapper is what stops
    // SetUp before it builds managers on a game that did not start.
    ASSERT_NO_FATAL_FAILURE(StartGameAndLocalization());
    hero = Made<Hero>("HumanHero");
    Made<CreaturesManager>("CreaturesManager");
    // The events' kind and cruel choices move the light and the darkness.
    Made<LightAndDarkness>("LightAndDarkness");
    catalog = Made<ItemsManager>("ItemsManager");
    events = Made<GameEventsManager>("GameEventsManager");
  }
  void TearDown() override {
    // These three are static and outlive the fixture; left set, they would carry this game's
    // lookup, dimension and sources into the next test of the same process.
    core::Localization::SetSystemLookup(nullptr);
    core::Dimension::SetCurrent(nullptr);
    core::DimensionsUtility::ClearSources();
  }

  template <class T>
  std::shared_ptr<T> Made(const std::string& id) {
    const auto made = core::ECF::CreateWithEntityBuilder<T>(id, game);
    // Throws because an ASSERT macro cannot be used in a function that returns a value; GoogleTest
    // reports the exception as a failure of the running test.
    if (!made) throw std::logic_error("no " + id);
    made->Initialize();
    return made;
  }
  std::shared_ptr<Inventory> Bag() const { return hero->GetEntity()->GetExisting<Inventory>(); }
  // Each call makes a new item from the catalog entry, so the entry can be given again. The item
  // is returned as well as stored, because tests need its entity as the target of an event.
  std::shared_ptr<Item> Given(const std::string& id) {
    const auto entry = catalog->GetElementById(id);
    if (!entry) throw std::logic_error("no item " + id);
    auto item = entry->CreateItem();
    item->AddToInventory(Bag());
    return item;
  }
  // The event shown at once in the empty queue, its effects applied; answered with its first outcome.
  std::vector<std::string> RunAndAnswer(const std::shared_ptr<GameEvent>& event, const core::EntityPtr& target) {
    if (!event) throw std::logic_error("no event");
    const auto instance = event->CreateAndEnqueueInstance(target, nullptr, false);
    // An event left unanswered by an earlier step would still be the current one, and this helper
    // would then answer an event the player does not see yet. Every run must therefore leave the
    // queue empty for the next.
    if (instance != events->CurrentInstance()) throw std::logic_error("the instance is not shown");
    std::vector<std::string> cards;
    // The cards are collected before the outcome is launched, while the instance is still the one
    // shown. Icon and text are joined without a separator, the form ItemCard builds for
    // comparison.
    for (const auto& result : instance->Results())
      cards.push_back(result->gameEffect->IconText(*result) + result->gameEffect->VerbalText(*result));
    instance->FinishAndLaunchOutcome(&event->Settings().outcomes.at(0));
    return cards;
  }
  // Ids come in bag order and duplicates are kept, so a comparison with a list checks the count
  // and the order too.
  std::vector<std::string> HeldIds() const {
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < Bag()->Items().Count(); ++i) ids.push_back(Bag()->Items()[i]->Id());
    return ids;
  }
  static std::string ItemCard(const std::string& text) { return std::string(core::Glyphs::Item) + text; }

  std::shared_ptr<Hero> hero;
  std::shared_ptr<ItemsManager> catalog;
  std::shared_ptr<GameEventsManager> events;
};

TEST_F(RepositoryItemsDataTest, EveryEventTheItemsAndThePetNameIsAnEventTheyOffer) {
  ASSERT_NE(catalog->SellEvent(), nullptr);
  for (const auto& entry : catalog->Elements()) {
    const auto item = Given(entry->Id());
    // GameEventIds are the names in the data and GameEvents the events found for them, so a
    // smaller second list means an id that leads to no event.
    ASSERT_EQ(item->GameEvents().size(), item->GameEventIds().size()) << entry->Id();
    for (const auto& event : item->GameEvents()) EXPECT_TRUE(event->IsAcceptable(item->GetEntity().get(), true)) << event->ToString();
    EXPECT_TRUE(catalog->SellEvent()->IsAcceptable(item->GetEntity().get(), true)) << entry->Id();
  }
  // An item without event ids passes the inner loop above without a single check. Requiring two
  // usable items keeps that loop from passing on data that names no events at all.
  const auto usable = std::count_if(catalog->Elements().begin(), catalog->Elements().end(), [](const auto& entry) { return !entry->GameEventIds().empty(); });
  EXPECT_GE(usable, 2);

  const auto kitten = Pet::Generate("Kitten");
  ASSERT_NE(kitten, nullptr);
  const auto petEvent = events->GetElementById(kitten->GetEntity()->Get<PetStatusComponent>()->petGameEventId);
  ASSERT_NE(petEvent, nullptr);
  EXPECT_TRUE(petEvent->IsAcceptable(kitten->GetEntity().get(), true));
  // The message is evaluated only when the expectation fails, which is when the list has a first
  // element to print.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(RepositoryItemsDataTest, ThePlayerSellsAndUsesItemsAndIsGivenAnItemAndAPetThroughTheEvents) {
  // Both items are in the bag before the sale, so the check after it shows that the coin went and
  // the herbs stayed. The money is read first because the sale is measured as a difference of 30,
  // whatever the hero starts with.
  const auto coin = Given("LuckyCoin");
  const auto herbs = Given("HealingHerbs");
  const int money = hero->Money()->MoneyLeft();
  EXPECT_EQ(RunAndAnswer(catalog->SellEvent(), coin->GetEntity()), std::vector<std::string>{ItemCard("<s>Lucky coin</s>")});
  EXPECT_EQ(hero->Money()->MoneyLeft(), money + 30);
  EXPECT_EQ(HeldIds(), std::vector<std::string>{"HealingHerbs"});

  // The herbs are used up by the tea they make.
  const auto cards = RunAndAnswer(herbs->GameEvents().at(0), herbs->GetEntity());
  // Only the last card is compared: the loss of the herbs comes after whatever else the tea does.
  EXPECT_EQ(cards.back(), ItemCard("<s>Healing herbs</s>"));
  EXPECT_TRUE(HeldIds().empty());
  EXPECT_TRUE(events->IsFreeQueue());

  // The flea market's find and the stray kitten taken in.
  const auto found = RunAndAnswer(events->GetElementById("Followup.FleaMarket"), nullptr);
  // The bag was emptied above, so a single id here is the find itself. The assertion also guards
  // the access to the first item below.
  ASSERT_EQ(HeldIds().size(), 1u);
  // The test does not fix which item is found; it takes the name from the bag and looks for its
  // card anywhere among the results.
  EXPECT_NE(std::find(found.begin(), found.end(), ItemCard(Bag()->Items()[0]->Name())), found.end());

  const auto adopted = RunAndAnswer(events->GetElementById("Followup.StrayKitten.1"), nullptr);
  ASSERT_EQ(hero->Pets()->AlivePets().size(), 1u);
  const auto kitten = hero->Pets()->AlivePets()[0];
  // The name is read from the pet because the data does not fix it for the test, while the kind in
  // brackets is expected literally.
  EXPECT_EQ(adopted.front(), std::string(core::Glyphs::Pet) + kitten->Name() + " (Tabby cat)");
  EXPECT_NE(kitten->UpkeepStatus(), PetUpkeepStatus::None);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace project::testing
