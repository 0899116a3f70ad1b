/*
 * Drives the possessions tab by touch, pressing cards and tapping buttons, and compares what the
 * panels show with the state of the shops, the inventory, the pets and the money. A typical test
 * sets up discovery, stock and money, opens the tab, goes from the title to the inventory or a
 * shop, and then into a details panel taken from the notification stack. The fixture's accessors
 * look panels, cards and owned items up anew at each call, so a check after a tap sees the current
 * lists, while a vector kept in a variable does not follow them. A new turn brings new stock, so
 * fixed item ids are written after the turn calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/shops/ShopStatusComponent.h"
#include "game/life/pets/Pet.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "game/life/pets/PetsController.h"
#include "game/screens/possessions/ItemCard.h"
#include "game/screens/possessions/ItemDetailsPanel.h"
#include "game/screens/possessions/ShopEntryCard.h"
#include "game/screens/possessions/ShopItemDetailsPanel.h"
#include "game/screens/possessions/ShopPetDetailsPanel.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/Text.h"
#include "tests/framework/ui/ScreenshotRenderer.h"
#include "tests/game/screens/possessions/PossessionsWorld.h"

namespace project::testing {
namespace {

// Joins label, money glyph and amount with single spaces, so a label "Buy" and a price of 40 give
// "Buy", the glyph and "40". Both the buy and the sell buttons are compared with this form.
std::string Priced(const std::string& label, int price) { return label + " " + std::string(core::Glyphs::Money) + " " + std::to_string(price); }

class PossessionsScreenTest : public PossessionsWorld {
 protected:
  std::shared_ptr<PossessionsTitlePanel> Title() const { return Possessions()->titlePanel.Get(); }
  std::shared_ptr<InventoryPanel> InventoryList() const { return Possessions()->inventoryPanel.Get(); }
  std::shared_ptr<ShopPanel> ShopList() const { return Possessions()->shopPanel.Get(); }
  // CardsOf skips children of another type and those inactive in the hierarchy, so a hidden list
  // gives an empty vector even if its cards exist.
  std::vector<std::shared_ptr<ItemCard>> ItemCards() const { return CardsOf<ItemCard>(*InventoryList()->itemsGroup.Get()); }
  std::vector<std::shared_ptr<ShopEntryCard>> ShopCards() const { return CardsOf<ShopEntryCard>(*ShopList()->itemsAndPetsGroup.Get()); }
  // Names come in the order of the group's children, so comparing them checks the order of the
  // cards as well as their presence.
  std::vector<std::string> ShopCardNames() const {
    std::vector<std::string> names;
    for (const auto& card : ShopCards()) names.push_back(card->nameText.Get()->GetText());
    return names;
  }
  std::vector<std::shared_ptr<Item>> Owned() const { return HeroInventory()->Items().ToVector(); }
  // Which of the three panels show: title, inventory, shop.
  std::vector<bool> PanelsShowing() const {
    return {Shows(*Title()->GetSceneObject()), Shows(*InventoryList()->GetSceneObject()), Shows(*ShopList()->GetSceneObject())};
  }
  // The regular shop's stock of the year, in this order, and no pet.
  void Stock(Shop& shop, const std::vector<std::string>& itemIds) {
    // Unlike StockWithAPet, this stops at the turn's end and runs no OnTurnStart.
    shop.OnTurnEnd();
    // Replaces the whole list, and comes after the turn's end so that the ids given here are the
    // ones that stand.
    shop.GetEntity()->Get<ShopStatusComponent>()->itemsIdsList = itemIds;
  }
  // Takes a pointer to a member function and calls it on the app's current keys: passing the
  // address of Buy returns what Buy() gives there. Expected texts thus follow the active
  // localization instead of repeating its words.
  std::string Keys(std::string (core::CommonLocalizationKeys::*word)() const) const { return (App::Keys().get()->*word)(); }
};

TEST_F(PossessionsScreenTest, TheTitleOpensTheInventoryAndTheShopsAndTheMagicShopComesWithTheDiscovery) {
  const auto recording = std::make_shared<platform::RecordingAnalyticsSink>();
  platform::Analytics::Use(recording);
  OpenPossessions();
  // The sink is taken out before the first ASSERT, because a failing ASSERT returns from the test
  // at once and would leave the recorder installed for later tests.
  platform::Analytics::Use(nullptr);
  ASSERT_TRUE(Screens().IsShowing(core::UiElementType::Possessions));
  // back() on an empty vector is undefined, so the test has to stop here if nothing was recorded.
  ASSERT_FALSE(recording->EventIds().empty());
  // Just the prefix is compared; what follows the last colon is free to vary.
  EXPECT_TRUE(recording->EventIds().back().starts_with("UiOpened:Possessions:")) << recording->EventIds().back();
  const auto title = Title();
  EXPECT_EQ(PanelsShowing(), (std::vector<bool>{true, false, false}));
  const auto area = title->ShopPanelRect.Get();
  EXPECT_FALSE(Shows(*title->magicShopButton.Get()->GetSceneObject()));
  EXPECT_FLOAT_EQ(area->Size().y, static_cast<float>(title->noMagicShopHeight));
  // Kept to show that the discovery changes the height of the area and leaves its width alone.
  const float width = area->Size().x;

  // Discovered while the title shows: the button and the taller area come at once.
  hero->DiscoverMagicWorld(true);
  EXPECT_TRUE(Shows(*title->magicShopButton.Get()->GetSceneObject()));
  EXPECT_FLOAT_EQ(area->Size().y, static_cast<float>(title->magicShopHeight));
  EXPECT_FLOAT_EQ(area->Size().x, width);

  // Each button opens its panel, each back button the title again; the shop panel's header names its shop.
  TapButton(title->inventoryButton);
  EXPECT_EQ(PanelsShowing(), (std::vector<bool>{false, true, false}));
  TapButton(InventoryList()->backButton);
  EXPECT_EQ(PanelsShowing(), (std::vector<bool>{true, false, false}));
  struct Case {
    platform::SceneReference<platform::Button> button;
    std::shared_ptr<Shop> shop;
    bool regularHeader;
  };
  // Both shops open the same panel, so the headers are what tells them apart: for each case
  // exactly one of the two must show.
  for (const Case& c : {Case{title->shopButton, Shops()->RegularShop(), true}, Case{title->magicShopButton, Shops()->MagicShop(), false}}) {
    SCOPED_TRACE(c.shop->Name());
    // Stocked before the tap, so the panel has this single item to show when it opens.
    Stock(*c.shop, {"HealingHerbs"});
    TapButton(c.button);
    EXPECT_EQ(PanelsShowing(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Shows(*ShopList()->regularShopHeader.Get()->GetSceneObject()), c.regularHeader);
    EXPECT_EQ(Shows(*ShopList()->magicShopHeader.Get()->GetSceneObject()), !c.regularHeader);
    EXPECT_EQ(ShopCardNames(), std::vector<std::string>{"Healing herbs"});
    TapButton(ShopList()->backButton);
    EXPECT_EQ(PanelsShowing(), (std::vector<bool>{true, false, false}));
  }

  // Opened again, the tab starts at the title, whichever panel it closed on; a lost discovery hides
  // the button again.
  TapButton(title->inventoryButton);
  // Leaves by another tab while the inventory panel is the one showing, which makes the return to
  // the title a real change.
  Tap("Main/Tabs/Summary");
  EXPECT_FALSE(Screens().IsShowing(core::UiElementType::Possessions));
  // Withdrawn while the tab is closed, so the title has to be right on reopening; the discovery
  // above was made with the title already on show.
  hero->DiscoverMagicWorld(false);
  OpenPossessions();
  EXPECT_EQ(PanelsShowing(), (std::vector<bool>{true, false, false}));
  // title and area were fetched at the first opening, so these checks count on the screen keeping
  // the same objects when it opens again.
  EXPECT_FALSE(Shows(*title->magicShopButton.Get()->GetSceneObject()));
  EXPECT_FLOAT_EQ(area->Size().y, static_cast<float>(title->noMagicShopHeight));
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list. SetUp clears the log, so errors from starting the life do not count here.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(PossessionsScreenTest, BuyingAnItemAndAPetPaysForThemAndMovesThemFromTheShopToTheHero) {
  const auto shop = Shops()->RegularShop();
  StockWithAPet(*shop);
  // Sets the items alone and leaves the pet just found in place. Done before StockWithAPet, the
  // ids could be lost to the turns it runs.
  shop->GetEntity()->Get<ShopStatusComponent>()->itemsIdsList = {"RunningShoes", "OldCookbook"};
  // Which pet turns up is not fixed, so its name, breed, price and upkeep are read from it in the
  // checks below.
  const auto pet = shop->CurrentPets().front();
  SetMoney(1000);
  OpenPossessions();
  TapButton(Title()->shopButton);

  // Items first, in stock order, then the pet; each card with its picture and price.
  const std::vector<std::string> offered = {"Running shoes", "Old cookbook", pet->Name()};
  ASSERT_EQ(ShopCardNames(), offered);
  // A snapshot from before the purchase; its indexes no longer match the shop once an item is
  // sold, so later presses call ShopCards() again.
  const auto cards = ShopCards();
  EXPECT_EQ(cards[0]->costText.Get()->GetText(), std::string(core::Glyphs::Money) + " 40");
  EXPECT_EQ(cards[0]->icon.Get()->GetPicture()->Location(), "pictures/items/RunningShoes.png");
  EXPECT_EQ(cards[2]->descriptionText.Get()->GetText(), pet->Breed());
  EXPECT_EQ(cards[2]->costText.Get()->GetText(), std::string(core::Glyphs::Money) + " " + std::to_string(pet->ShopPrice()));

  // The item: its details, bought, paid, in the inventory, and its card gone from the open shop.
  Press(*cards[0]->GetSceneObject());
  const auto itemDetails = std::dynamic_pointer_cast<ShopItemDetailsPanel>(Stack()->PanelOf(NotificationType::ShopItemDetails));
  ASSERT_NE(itemDetails, nullptr);
  ASSERT_EQ(itemDetails->GetItem(), Catalog("RunningShoes"));
  EXPECT_EQ(itemDetails->nameText.Get()->GetText(), "Running shoes");
  EXPECT_EQ(itemDetails->buyText.Get()->GetText(), Priced(Keys(&core::CommonLocalizationKeys::Buy), 40));
  TapButton(itemDetails->buyButton);
  // 1000 less the 40 on the card leaves 960.
  EXPECT_EQ(Money(), 960);
  ASSERT_EQ(Owned().size(), 1u);
  // The shop's details hold a catalog entry while the inventory holds an Item, so the two are
  // matched through the item's ItemInfo.
  EXPECT_EQ(Owned()[0]->GetItemInfo(), Catalog("RunningShoes"));
  EXPECT_FALSE(Stack()->CurrentNotification().has_value()) << "the details closed";
  EXPECT_EQ(ShopCardNames(), (std::vector<std::string>{"Old cookbook", pet->Name()}));

  // The pet: its upkeep in the details, bought, paid, among the hero's pets and gone from the shop.
  Press(*ShopCards()[1]->GetSceneObject());
  // With the shoes sold, the pet's card has moved from index 2 to index 1.
  const auto petDetails = std::dynamic_pointer_cast<ShopPetDetailsPanel>(Stack()->PanelOf(NotificationType::ShopPetDetails));
  ASSERT_NE(petDetails, nullptr);
  ASSERT_EQ(petDetails->GetPet(), pet);
  EXPECT_EQ(petDetails->descriptionText.Get()->GetText(),
            pet->Breed() + "\n" + Keys(&core::CommonLocalizationKeys::Upkeep) + ": " + std::string(core::Glyphs::Money) + " " +
                std::to_string(pet->UpkeepCost()) + " " + Keys(&core::CommonLocalizationKeys::PerYear));
  EXPECT_EQ(petDetails->buyText.Get()->GetText(), Priced(Keys(&core::CommonLocalizationKeys::Buy), pet->ShopPrice()));
  // The 960 left has to be enough for this pet. If it were not, the tap below would buy nothing
  // and the later checks would fail for a less obvious reason.
  ASSERT_TRUE(petDetails->buyButton.Get()->Interactable());
  TapButton(petDetails->buyButton);
  // Both amounts leave MoneyLeft at once: a pet priced 200 with an upkeep of 50 would leave 960 -
  // 200 - 50 = 710.
  EXPECT_EQ(Money(), 960 - pet->ShopPrice() - pet->UpkeepCost()) << "the price, and the year's upkeep held aside";
  const auto& pets = hero->Pets()->Pets();
  EXPECT_NE(std::find(pets.begin(), pets.end(), pet), pets.end());
  EXPECT_TRUE(shop->CurrentPets().empty());
  EXPECT_EQ(ShopCardNames(), std::vector<std::string>{"Old cookbook"});
  EXPECT_FALSE(Stack()->CurrentNotification().has_value());
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(PossessionsScreenTest, WithoutTheMoneyTheBuyButtonsCannotBePressedAndOnlyCloseLeaves) {
  const auto shop = Shops()->RegularShop();
  StockWithAPet(*shop);
  shop->GetEntity()->Get<ShopStatusComponent>()->itemsIdsList = {"LuckyCoin"};
  // Stays one below the pet's price but never above 79: a pet at 60 gives 59, a pet at 200 gives
  // 79. The amount must also be too little for the coin, as the loop expects both buy buttons to
  // be disabled.
  const int money = std::min(79, shop->CurrentPets().front()->ShopPrice() - 1);
  SetMoney(money);
  OpenPossessions();
  TapButton(Title()->shopButton);
  ASSERT_EQ(ShopCards().size(), 2u);
  for (const NotificationType type : {NotificationType::ShopItemDetails, NotificationType::ShopPetDetails}) {
    SCOPED_TRACE(NotificationTypeName(type));
    // Items come before pets, so with one of each the coin is card 0 and the pet card 1.
    Press(*ShopCards()[type == NotificationType::ShopItemDetails ? 0 : 1]->GetSceneObject());
    ASSERT_TRUE(Stack()->CurrentNotification().has_value());
    ASSERT_EQ(Stack()->CurrentNotification()->type, type);
    const auto panel = Stack()->PanelOf(type);
    // Each panel is cast to its own class to reach its button; the type asserted above decides
    // which cast is the right one.
    const auto buy = type == NotificationType::ShopItemDetails ? std::dynamic_pointer_cast<ShopItemDetailsPanel>(panel)->buyButton
                                                                : std::dynamic_pointer_cast<ShopPetDetailsPanel>(panel)->buyButton;
    const auto close = type == NotificationType::ShopItemDetails ? std::dynamic_pointer_cast<ShopItemDetailsPanel>(panel)->closeButton
                                                                  : std::dynamic_pointer_cast<ShopPetDetailsPanel>(panel)->closeButton;
    EXPECT_FALSE(buy.Get()->Interactable());
    TapButton(buy);
    EXPECT_EQ(Stack()->CurrentNotification()->type, type) << "a button that cannot be pressed closes nothing";
    TapButton(close);
    EXPECT_FALSE(Stack()->CurrentNotification().has_value());
  }
  EXPECT_EQ(Money(), money);
  EXPECT_TRUE(Owned().empty());
  EXPECT_EQ(ShopCards().size(), 2u);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(PossessionsScreenTest, ThingsBoughtFromTheMagicShopLeaveTheMagicShopsOffer) {
  hero->DiscoverMagicWorld(true);
  const auto regular = Shops()->RegularShop();
  const auto magic = Shops()->MagicShop();
  // The regular shop gets different stock, so a purchase charged to the wrong shop would show in
  // its list below.
  Stock(*regular, {"HealingHerbs"});
  StockWithAPet(*magic);
  magic->GetEntity()->Get<ShopStatusComponent>()->itemsIdsList = {"BirchWand", "LuckyCoin"};
  SetMoney(1000);
  OpenPossessions();
  TapButton(Title()->magicShopButton);
  // Two items and one pet; the presses below rely on this order and count.
  ASSERT_EQ(ShopCards().size(), 3u);
  Press(*ShopCards()[0]->GetSceneObject());
  TapButton(std::dynamic_pointer_cast<ShopItemDetailsPanel>(Stack()->PanelOf(NotificationType::ShopItemDetails))->buyButton);
  EXPECT_EQ(magic->CurrentItemIds(), std::vector<std::string>{"LuckyCoin"});
  EXPECT_EQ(regular->CurrentItemIds(), std::vector<std::string>{"HealingHerbs"});
  // The wand is gone, so card 0 is now the coin and card 1 the pet.
  Press(*ShopCards()[1]->GetSceneObject());
  TapButton(std::dynamic_pointer_cast<ShopPetDetailsPanel>(Stack()->PanelOf(NotificationType::ShopPetDetails))->buyButton);
  EXPECT_TRUE(magic->CurrentPets().empty());
  EXPECT_EQ(ShopCardNames(), std::vector<std::string>{"Lucky coin"});
  EXPECT_EQ(Owned().size(), 1u);
  EXPECT_EQ(hero->Pets()->Pets().size(), 1u);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(PossessionsScreenTest, TheInventoryFollowsItsItemsAndSellingGoesThroughTheSellEvent) {
  OpenPossessions();
  TapButton(Title()->inventoryButton);
  // Relies on the hero owning nothing at this point of a new life.
  EXPECT_TRUE(ItemCards().empty());
  EXPECT_TRUE(Shows(*InventoryList()->noItemsText.Get()->GetSceneObject()));

  // Items that come while the list shows get their cards at once, in the order they came.
  const auto coin = Give("LuckyCoin");
  const auto phone = Give("PocketPhone");
  ASSERT_EQ(ItemCards().size(), 2u);
  EXPECT_FALSE(Shows(*InventoryList()->noItemsText.Get()->GetSceneObject()));
  EXPECT_EQ(ItemCards()[0]->GetItem(), coin);
  EXPECT_EQ(ItemCards()[0]->nameText.Get()->GetText(), "Lucky coin");
  EXPECT_EQ(ItemCards()[1]->icon.Get()->GetPicture()->Location(), "pictures/items/PocketPhone.png");

  // The sell button shows the price, or only the word for an item that cannot be sold.
  const std::string sell = Keys(&core::CommonLocalizationKeys::Sell);
  struct Case {
    std::shared_ptr<Item> item;
    std::string label;
    bool sellable;
  };
  // The coin sells for 30 and so carries a price; the phone has the bare word and a disabled
  // button.
  for (const Case& c : {Case{coin, Priced(sell, 30), true}, Case{phone, sell, false}}) {
    SCOPED_TRACE(c.label);
    Press(*ItemCards()[c.item == coin ? 0 : 1]->GetSceneObject());
    const auto details = std::dynamic_pointer_cast<ItemDetailsPanel>(Stack()->PanelOf(NotificationType::ItemDetails));
    ASSERT_NE(details, nullptr);
    ASSERT_EQ(details->GetItem(), c.item);
    EXPECT_EQ(details->sellText.Get()->GetText(), c.label);
    EXPECT_EQ(details->sellButton.Get()->Interactable(), c.sellable);
    TapButton(details->closeButton);
    EXPECT_FALSE(Stack()->CurrentNotification().has_value());
    // Closing must also make the panel let go of its item, so that it does not hold on to one that
    // may since have been sold.
    EXPECT_EQ(details->GetItem(), nullptr);
  }

  // Sold: the details leave, the sale's event shows, and answering it pays and takes the coin away.
  const int before = Money();
  Press(*ItemCards()[0]->GetSceneObject());
  TapButton(std::dynamic_pointer_cast<ItemDetailsPanel>(Stack()->PanelOf(NotificationType::ItemDetails))->sellButton);
  ASSERT_NE(CurrentEvent(), nullptr);
  EXPECT_EQ(Stack()->CurrentNotification()->type, NotificationType::GameEvent);
  // Exactly one notification may remain, the sale's event; a count of 2 would mean the details
  // were still beneath it.
  EXPECT_EQ(Stack()->Notifications().Count(), 1u) << "the item details left the stack";
  AnswerEvents();
  // Compared with the amount read before the sale, so the starting money of the life does not
  // matter.
  EXPECT_EQ(Money(), before + 30);
  EXPECT_EQ(Owned(), std::vector<std::shared_ptr<Item>>{phone});
  ASSERT_EQ(ItemCards().size(), 1u);
  EXPECT_EQ(ItemCards()[0]->GetItem(), phone);
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// Each panel at the phone's size: the cards in the list one under the other, the details inside the
// screen; the pictures are kept under LIFESIM_SCREENSHOTS.
TEST_F(PossessionsScreenTest, TheListsAndTheDetailsFitThePhone) {
  hero->DiscoverMagicWorld(true);
  SetMoney(100);
  const auto regular = Shops()->RegularShop();
  StockWithAPet(*regular);
  regular->GetEntity()->Get<ShopStatusComponent>()->itemsIdsList = {"RunningShoes", "PocketPhone", "OldCookbook"};
  Stock(*Shops()->MagicShop(), {"BirchWand", "LuckyCoin", "HealingHerbs"});
  // Given before the tab opens, so here the list has to be filled from what the inventory already
  // holds.
  Give("LuckyCoin");
  Give("BirchWand");
  Give("PocketPhone");
  OpenPossessions();

  // Turns a world rect into screen pixels by the root canvas's scale: at a scale of 0.5, x 100 and
  // width 400 become 50 and 200. Without it the rects could not be compared with the screen below.
  const auto area = [](const platform::SceneObject& object) {
    const float scale = platform::Canvas::RootCanvasOf(object)->ScaleFactor();
    const auto rect = object.GetComponent<platform::RectTransform>()->WorldRect();
    return platform::Rect{rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
  };
  // Must match the size given to the renderer in shoot, or the details would be checked against
  // another screen than the one drawn.
  const platform::Rect screen{0, 0, 540, 960};
  // Allows half a pixel on each side for rounding: a left edge at -0.4 still counts as inside the
  // screen, one at -0.6 does not.
  const auto inside = [](const platform::Rect& inner, const platform::Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.XMax() <= outer.XMax() + 0.5f && inner.YMax() <= outer.YMax() + 0.5f;
  };
  // Runs a frame and updates the layout before drawing, so objects shown by the last tap have
  // their places. The position checks that follow a call depend on this too.
  const auto shoot = [this](const std::string& name) {
    Frame(0.016f);
    platform::UiLayout::UpdateAll();
    core::testing::ScreenshotRenderer renderer(540, 960);
    renderer.DrawFrame();
    renderer.Save("Possessions-" + name);
  };
  // y grows upwards, so the bottom of each card must be at or above the top of the next, less half
  // a pixel: with a bottom at 700, a next top of 700.4 passes and 701 fails. A list of fewer than
  // two cards would pass unchecked, which is why the count is asserted before each call.
  const auto expectStacked = [&](const auto& cards) {
    for (std::size_t i = 1; i < cards.size(); ++i)
      EXPECT_GE(area(*cards[i - 1]->GetSceneObject()).y, area(*cards[i]->GetSceneObject()).YMax() - 0.5f) << "one under the other: " << i;
  };

  shoot("Title");
  EXPECT_TRUE(inside(area(*Title()->magicShopButton.Get()->GetSceneObject()), area(*Title()->ShopPanelRect.Get()->GetSceneObject())));
  TapButton(Title()->inventoryButton);
  shoot("Inventory");
  ASSERT_EQ(ItemCards().size(), 3u);
  expectStacked(ItemCards());
  // Card 1 is the wand, the second item given.
  Press(*ItemCards()[1]->GetSceneObject());
  shoot("ItemDetails");
  EXPECT_TRUE(inside(area(*Stack()->PanelOf(NotificationType::ItemDetails)->GetSceneObject()), screen));
  TapButton(std::dynamic_pointer_cast<ItemDetailsPanel>(Stack()->PanelOf(NotificationType::ItemDetails))->closeButton);
  TapButton(InventoryList()->backButton);

  TapButton(Title()->shopButton);
  shoot("Shop");
  ASSERT_EQ(ShopCards().size(), 4u);
  expectStacked(ShopCards());
  Press(*ShopCards()[0]->GetSceneObject());
  shoot("ShopItemDetails");
  EXPECT_TRUE(inside(area(*Stack()->PanelOf(NotificationType::ShopItemDetails)->GetSceneObject()), screen));
  TapButton(std::dynamic_pointer_cast<ShopItemDetailsPanel>(Stack()->PanelOf(NotificationType::ShopItemDetails))->closeButton);
  // Card 3 is the pet, after the three items.
  Press(*ShopCards()[3]->GetSceneObject());
  shoot("ShopPetDetails");
  EXPECT_TRUE(inside(area(*Stack()->PanelOf(NotificationType::ShopPetDetails)->GetSceneObject()), screen));
  TapButton(std::dynamic_pointer_cast<ShopPetDetailsPanel>(Stack()->PanelOf(NotificationType::ShopPetDetails))->closeButton);
  TapButton(ShopList()->backButton);

  TapButton(Title()->magicShopButton);
  shoot("MagicShop");
  // Three items and no pet, since this shop was filled by Stock.
  ASSERT_EQ(ShopCards().size(), 3u);
  expectStacked(ShopCards());
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace project::testing
