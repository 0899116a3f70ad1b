/*
 * Drives the households screen by taps and reads the outcome from widget texts, active flags and
 * the model. The fixture turns scene paths into rows, cards and the details panel, and Settle runs
 * between an action and the checks that depend on it. The tests follow one path: a title row opens
 * its household's list, a card opens the details as a notification, and choosing there changes the
 * variant that the title and the summary then show. The last test closes the game while a list is
 * open and checks that the household is released.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/entities/controllers/ECF.h"
#include "game/events/households/HouseholdVariant.h"
#include "game/life/economy/ReservedExpanses.h"
#include "game/screens/households/HouseholdVariantCard.h"
#include "game/screens/households/HouseholdVariantDetailsPanel.h"
#include "game/screens/households/HouseholdsListPanel.h"
#include "game/screens/households/HouseholdsScreen.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/RecordingAnalyticsSink.h"
#include "platform/engine/assets/Picture.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "tests/game/screens/SchoolAndHomeWorld.h"

namespace project::testing {
namespace {

using core::TypeAlias;

constexpr const char* Details = "Notifications/HouseholdVariantDetailsPanel";

struct Row {
  TypeAlias slot;
  std::string name;
};
// The order counts: the tests take Diet as Rows[0] and Sport as Rows[3], and the pressable flags
// of the first test follow the same order.
const std::vector<Row> Rows = {{TypeAlias::Diet, "Diet"}, {TypeAlias::Clothes, "Clothes"}, {TypeAlias::Housewares, "Housewares"}, {TypeAlias::Sport, "Sport"}};

class HouseholdsScreenTest : public SchoolAndHomeWorld {
 protected:
  std::string RowPath(const Row& row) { return "Households/Title/Content/" + row.name; }
  std::shared_ptr<HouseholdsListPanel> List() { return ObjectAt("Households/List")->GetComponent<HouseholdsListPanel>(); }
  std::vector<std::shared_ptr<HouseholdVariantCard>> Cards() {
    std::vector<std::shared_ptr<HouseholdVariantCard>> cards;
    // The cast gives null for a child of another type, and the callers use each entry without a
    // check, so the group must hold nothing but cards.
    for (const auto& child : List()->householdVariantsGroup.Get()->Children()) cards.push_back(std::dynamic_pointer_cast<HouseholdVariantCard>(child));
    return cards;
  }
  // Per card, whether it is marked as the household's current variant.
  std::vector<bool> Marked() {
    std::vector<bool> marked;
    for (const auto& card : Cards()) {
      const bool outlined = card->selectionOutline.Get()->ActiveSelf();
      // The outline and the "selected" label must agree on each card. EXPECT is used because
      // ASSERT returns without a value and so cannot stand in a function that returns one.
      EXPECT_EQ(outlined, card->selectedText.Get()->GetSceneObject()->ActiveSelf());
      marked.push_back(outlined);
    }
    return marked;
  }
  std::shared_ptr<HouseholdVariantDetailsPanel> Panel() { return ObjectAt(Details)->GetComponent<HouseholdVariantDetailsPanel>(); }
  // The card scrolled into the list's view first, as the player would.
  void OpenCard(std::size_t index) {
    const auto cards = Cards();
    const auto scroll = List()->householdVariantsGroup.Get()->GetSceneObject()->GetComponent<platform::ScrollRect>();
    // Position 1 is the top of the list and 0 the bottom. With four cards, index 0 gives 1, index
    // 1 gives 1 - 1/3, about 0.67, and index 3 gives 0. A single card takes 1 directly, which
    // avoids a division by zero.
    scroll->SetVerticalNormalizedPosition(cards.size() > 1 ? 1.0f - static_cast<float>(index) / static_cast<float>(cards.size() - 1) : 1.0f);
    Settle();
    // The cards were collected before the scroll, so this relies on scrolling not rebuilding them.
    // An index past the end makes at() throw.
    GameScreensWorld::Tap(*cards.at(index)->GetSceneObject());
    Settle();
  }
  // Joins the two values as money, slash, AP; the comparison with the variant's costs must use the
  // same order.
  std::string Card(const std::string& card) {
    return TextAt("Summary/Body/Households/" + card + "/Money/Value") + "/" + TextAt("Summary/Body/Households/" + card + "/AP/Value");
  }
};

TEST_F(HouseholdsScreenTest, TheTitleRowsOpenFromTheirAgesAndShowTheCurrentVariantAndItsCosts) {
  const auto recording = std::make_shared<platform::RecordingAnalyticsSink>();
  platform::Analytics::Use(recording);
  struct Case {
    int age;
    std::vector<bool> pressable;
  };
  // The flags follow Rows: no row opens at 3, only Sport at 7, and all four at 18.
  for (const Case& c : std::vector<Case>{{3, {false, false, false, false}}, {7, {false, false, false, true}}, {18, {true, true, true, true}}}) {
    SCOPED_TRACE("age " + std::to_string(c.age));
    // Leaves the households tab first, so that OpenHouseholds really opens it again at the new age
    // and reports a new event.
    Tap("Main/Tabs/Summary");
    AgeTo(c.age);
    // Cleared after the ageing, so that the last event recorded comes from opening the tab.
    recording->Clear();
    OpenHouseholds();
    ASSERT_FALSE(recording->EventIds().empty());
    // rfind with position 0 can match only at the very start, so this is a prefix test and
    // whatever follows the name is ignored.
    EXPECT_EQ(recording->EventIds().back().rfind("UiOpened:Regular Expanses", 0), 0u) << recording->EventIds().back();
    for (std::size_t i = 0; i < Rows.size(); ++i) {
      SCOPED_TRACE(Rows[i].name);
      const auto household = HouseholdOf(Rows[i].slot);
      EXPECT_EQ(PressableAt(RowPath(Rows[i])), c.pressable[i]);
      if (const HouseholdVariant* variant = household->CurrentVariant()) {
        // The check runs one way: a held variant requires a pressable row, while a pressable row
        // without a variant goes on to the other branch.
        EXPECT_TRUE(c.pressable[i]) << "a household holds a variant only inside its ages";
        EXPECT_EQ(TextAt(RowPath(Rows[i]) + "/Texts/Header"), household->Name() + ": " + variant->Name());
        EXPECT_EQ(TextAt(RowPath(Rows[i]) + "/Texts/Details"), "Expenses: " + variant->CostText());
      } else {
        EXPECT_EQ(TextAt(RowPath(Rows[i]) + "/Texts/Header"), household->Name());
        EXPECT_EQ(TextAt(RowPath(Rows[i]) + "/Texts/Details"), "Unavailable yet");
      }
    }
  }
  // Without this the loop could pass with no variant held at any age; at 18 Diet must have one, so
  // the first branch has been taken.
  EXPECT_NE(HouseholdOf(TypeAlias::Diet)->CurrentVariant(), nullptr);

  // A row opens its household's variants; back returns to the rows, and so does opening the tab anew.
  Tap(RowPath(Rows[0]));
  EXPECT_TRUE(Shows("Households/List"));
  EXPECT_FALSE(Shows("Households/Title"));
  EXPECT_EQ(TextAt("Households/List/Header/Name"), "Diet");
  Tap("Households/List/Header/Back");
  EXPECT_TRUE(Shows("Households/Title"));
  EXPECT_FALSE(Shows("Households/List"));
  EXPECT_TRUE(Cards().empty()) << "the hidden list keeps no cards";
  Tap(RowPath(Rows[3]));
  EXPECT_EQ(TextAt("Households/List/Header/Name"), "Sport");
  Tap("Main/Tabs/Summary");
  OpenHouseholds();
  EXPECT_TRUE(Shows("Households/Title"));
  EXPECT_FALSE(Shows("Households/List"));
  // Undoes the Use at the top, so that the recording sink does not stay in place after this test.
  platform::Analytics::Use(nullptr);
}

TEST_F(HouseholdsScreenTest, AVariantChosenInItsDetailsMovesTheMarkAndTheTitleAndTheSummaryFollow) {
  AgeTo(20);
  Afford(10, 1000);
  const auto diet = HouseholdOf(TypeAlias::Diet);
  ASSERT_EQ(diet->Variants().size(), 4u);
  const int current = diet->CurrentIndex();
  ASSERT_GE(current, 0);
  // Picks a variant other than the current one, as the current one cannot be chosen again: a
  // current index of 2 gives 1, and any other gives 2.
  const int chosen = current == 2 ? 1 : 2;
  OpenHouseholds();
  Tap(RowPath(Rows[0]));
  const auto cards = Cards();
  ASSERT_EQ(cards.size(), 4u);
  std::vector<bool> expected(4, false);
  expected[current] = true;
  EXPECT_EQ(Marked(), expected);
  // Card 0 need not be the marked one. Its label holds the words either way, and the active flag
  // alone tells the cards apart.
  EXPECT_EQ(cards[0]->selectedText.Get()->GetText(), "Selected <sprite=36>");
  for (std::size_t i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(cards[i]->nameText.Get()->GetText(), diet->Variants()[i].Name());
    EXPECT_EQ(cards[i]->costText.Get()->GetText(), diet->Variants()[i].CostText());
    ASSERT_NE(cards[i]->icon.Get()->GetPicture(), nullptr);
  }
  EXPECT_EQ(cards[0]->icon.Get()->GetPicture()->Location(), "pictures/households/Diet-Leftovers.png");

  // The details: picture, name, costs, one card per effect and the choose button.
  OpenCard(chosen);
  const HouseholdVariant& variant = diet->Variants()[chosen];
  ASSERT_TRUE(Stack()->CurrentNotification());
  EXPECT_EQ(Stack()->CurrentNotification()->type, NotificationType::HouseholdVariantDetails);
  const auto panel = Panel();
  // Compares addresses: the panel must refer to the household's own variant, not to an equal copy.
  EXPECT_EQ(panel->Info()->variant.get(), &variant);
  EXPECT_EQ(panel->nameText.Get()->GetText(), variant.Name());
  EXPECT_EQ(panel->descriptionText.Get()->GetText(), "Expenses: " + variant.CostText());
  EXPECT_EQ(panel->chooseText.Get()->GetText(), "Choose");
  EXPECT_EQ(panel->expectedGameEffectsGroup.Get()->Children().size(), variant.gameEffects.size());
  EXPECT_FALSE(panel->expectedGameEffectsGroup.Get()->noEffectsText.Get()->GetSceneObject()->ActiveSelf());
  ASSERT_TRUE(PressableAt(std::string(Details) + "/Buttons/Choose"));

  Tap(std::string(Details) + "/Buttons/Choose");
  EXPECT_FALSE(Stack()->CurrentNotification()) << "choosing closes the details";
  EXPECT_EQ(diet->CurrentIndex(), chosen);
  // The reserve equals the new variant's costs alone, so choosing replaces the old variant's share
  // instead of adding to it.
  EXPECT_EQ(diet->Reserve()->ReservedAP(), variant.aPCost);
  EXPECT_EQ(diet->Reserve()->ReservedMoney(), variant.moneyCost);
  expected.assign(4, false);
  expected[chosen] = true;
  EXPECT_EQ(Marked(), expected) << "the mark moves at once";

  Tap("Households/List/Header/Back");
  EXPECT_EQ(TextAt(RowPath(Rows[0]) + "/Texts/Header"), "Diet: " + variant.Name());
  EXPECT_EQ(TextAt(RowPath(Rows[0]) + "/Texts/Details"), "Expenses: " + variant.CostText());
  Tap("Main/Tabs/Summary");
  EXPECT_EQ(Card("Diet"), std::to_string(variant.moneyCost) + "/" + std::to_string(variant.aPCost));
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(HouseholdsScreenTest, AVariantTooDearOrAlreadyChosenCannotBeChosenAndOneWithoutEffectsSaysSo) {
  AgeTo(20);
  Afford(0, 0);
  const auto diet = HouseholdOf(TypeAlias::Diet);
  const int current = diet->CurrentIndex();
  // Index 0 is the choosable case below, so the current variant must be another one or the two
  // cases would contradict each other.
  ASSERT_GT(current, 0) << "the default variant is still paid for out of the year's reserve";
  OpenHouseholds();
  Tap(RowPath(Rows[0]));
  struct Case {
    std::size_t index;
    bool choosable;
  };
  // The dearest in money, the current one, and the free one.
  for (const Case& c : std::vector<Case>{{3, false}, {static_cast<std::size_t>(current), false}, {0, true}}) {
    SCOPED_TRACE(diet->Variants()[c.index].Name());
    OpenCard(c.index);
    EXPECT_EQ(PressableAt(std::string(Details) + "/Buttons/Choose"), c.choosable);
    if (!c.choosable) {
      Tap(std::string(Details) + "/Buttons/Choose");
      EXPECT_EQ(diet->CurrentIndex(), current) << "a button that cannot be pressed chooses nothing";
      // For the current variant the index would be the same even if the press had worked; the
      // details still being open is what shows that it did nothing. Close also needs them open.
      ASSERT_TRUE(Stack()->CurrentNotification());
    }
    Tap(std::string(Details) + "/Buttons/Close");
    EXPECT_FALSE(Stack()->CurrentNotification());
    EXPECT_FALSE(Screens().IsShowing(core::UiElementType::BackgroundTransparent));
  }

  // A variant that changes nothing shows only the words for no effects.
  AddBlueprint("Test.Household",
               {{{"component", "TypeComponent"}, {"value", {{"alias", 10031}}}},
                {{"component", "HouseholdSettings"},
                 {"value", {{"defaultIndex", 0},
                            {"householdVariants", {{{"nameLocalizableText", {{"localizationKey", "Test.Idle"}, {"tempValue", "Idle"}, {"defineNewKey", true}}}}}}}}}});
  // No title row leads to this household, so its details are put on the stack directly instead of
  // through a card.
  const auto idle = core::ECF::CreateWithEntityBuilder<Household>("Test.Household", core::DimensionsUtility::GetDimension(core::DimensionName::Game));
  idle->Initialize();
  const auto info = HouseholdVariantInfo::Of(idle, 0);
  Stack()->AddNotification(info, NotificationType::HouseholdVariantDetails);
  Settle();
  EXPECT_EQ(Panel()->nameText.Get()->GetText(), "Idle");
  EXPECT_TRUE(Panel()->expectedGameEffectsGroup.Get()->Children().empty());
  const auto noEffects = Panel()->expectedGameEffectsGroup.Get()->noEffectsText.Get();
  EXPECT_TRUE(noEffects->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(noEffects->GetText(), "No effects");
  Tap(std::string(Details) + "/Buttons/Close");
  EXPECT_FALSE(Stack()->CurrentNotification());
}

// The list's cards hold their household: a closed game's must not live on in them.
TEST_F(HouseholdsScreenTest, AnOpenListLetsTheClosedGamesHouseholdGo) {
  AgeTo(20);
  OpenHouseholds();
  Tap(RowPath(Rows[0]));
  // The list must hold something before the game closes, or finding it empty afterwards would
  // prove nothing.
  ASSERT_FALSE(List()->Infos().empty());
  // Held weakly, so that the test itself does not keep the household alive; expired() then tells
  // whether any other owner is left.
  const std::weak_ptr<Household> diet = HouseholdOf(TypeAlias::Diet);
  CloseGame();
  Settle();
  EXPECT_TRUE(List()->Infos().empty());
  EXPECT_TRUE(Cards().empty());
  EXPECT_TRUE(diet.expired());
}

}  // namespace
}  // namespace project::testing
