/*
 * Runs the effects that give, sell and destroy items and checks both the texts they report and
 * what becomes of the bag, slots, buffs and money. Run builds the effect from its fields, creates
 * an invoker entity that may point at an item, scripts the random draws and calculates. The effect
 * is kept afterwards because the texts are asked of it, result by result.
 */
#include <functional>

#include <gtest/gtest.h>

#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/effects/GameEffect.h"
#include "tests/game/events/items/ItemsWorld.h"

namespace project::testing {
namespace {

using nlohmann::json;
using Bound = testsupport::ScriptedRandomRange::Bound;

// The effects that give, sell and destroy items, run as an event instance runs them: its entity is
// the invoker and names the item under Target.
class ItemEffectsTest : public ItemsWorld {
 protected:
  // The invoker needs no components of its own; the Target reference is added in Run.
  ItemEffectsTest() { AddBlueprint("Instance", json::array()); }

  // The effect's own probability roll always passes; script() adds the draws the effect makes.
  std::vector<std::shared_ptr<GameEffectResult>> Run(const json& fields, const core::EntityPtr& item = nullptr,
                                                     const std::function<void()>& script = {}) {
    effect = Record<GameEffect>(fields);
    // Fields that give no effect stop the test here with the fields in the message, before the
    // pointer is used.
    if (!effect) throw std::logic_error("no effect read from " + fields.dump());
    const auto instance = game->CreateEntity("Instance");
    // Without an item the reference is left out, which is how the sell test gets an event about no
    // item.
    if (item) core::EntityReferenceUtility::ReplaceRef(*instance, item, core::TypeAlias::Target);
    // Draws are consumed in the order scripted, so the probability roll has to come before those
    // the script adds.
    draws->Float(0);
    if (script) script();
    return effect->Calculate(instance);
  }

  // Replaced by the next Run, so the texts of a result should be read before running another
  // effect.
  std::shared_ptr<GameEffect> effect;
};

TEST_F(ItemEffectsTest, TheItemEffectDrawsItsCountAndEachItemByWeightIntoTheHerosInventory) {
  const json fields = {{"kind", "ItemGameEffect"}, {"minItems", 2}, {"maxItems", 3},
                       {"infos", {{{"itemId", "Amulet"}, {"weight", 1}}, {{"itemId", "Nowhere"}, {"weight", 1}}, {{"itemId", "Cookbook"}, {"weight", 2}}}}};
  // Two items: the top of the weights, then the bottom.
  auto results = Run(fields, nullptr, [this] { draws->Int(Bound::Lowest).Float(Bound::Highest).Float(Bound::Lowest); });
  // The upper bound of the draw is exclusive: at most 3 items are asked for as 4. The lowest draw
  // gives 2.
  EXPECT_EQ(draws->intCalls.back(), (testsupport::ScriptedRandomRange::IntCall{2, 4}));
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(effect->IconText(*results[0]), core::Glyphs::Item);
  // The weights 1, 1 and 2 add up to 4. The top of that range falls to Cookbook, the last entry,
  // and the bottom to Amulet, the first.
  EXPECT_EQ(effect->VerbalText(*results[0]), "Cookbook");
  EXPECT_EQ(effect->VerbalText(*results[1]), "Amulet");
  EXPECT_EQ(effect->ResultText(*results[1]), "");
  EXPECT_EQ(HeldIds(), (std::vector<std::string>{"Cookbook", "Amulet"}));
  EXPECT_EQ(AppliedIds(), (std::vector<std::string>{"Glow", "Ward"})) << "the amulet's passive buffs";

  // An id the catalog lacks is skipped with its error; the next draw still gives its item.
  results = Run(fields, nullptr, [this] { draws->Int(Bound::Lowest).Float(1.5f).Float(Bound::Highest); });
  EXPECT_TRUE(Logged("Something went wrong"));
  // A draw of 1.5 passes Amulet, which ends at 1, and lands on Nowhere, which ends at 2. That draw
  // is used up and not repeated, so two draws give one item, and the bag grows from 2 to 3.
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(HeldIds().size(), 3u);
  EXPECT_TRUE(draws->Exhausted());
}

TEST_F(ItemEffectsTest, TheSellEffectSellsTheItemItsEventIsAbout) {
  const auto amulet = Given("Amulet");
  auto results = Run({{"kind", "SellItemGameEffect"}}, amulet->GetEntity());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(effect->IconText(*results[0]), core::Glyphs::Item);
  // The name can still be shown although the item's entity is gone by now, as the count below
  // confirms.
  EXPECT_EQ(effect->VerbalText(*results[0]), "<s>Amulet</s>");
  EXPECT_EQ(Money(), 110);
  EXPECT_TRUE(HeldIds().empty());
  EXPECT_TRUE(AppliedIds().empty());
  EXPECT_EQ(EntitiesOf(core::TypeAlias::Item), 0u);

  // An unsellable one goes for nothing; an event about no item sells nothing.
  Run({{"kind", "SellItemGameEffect"}}, Given("Smartphone")->GetEntity());
  EXPECT_EQ(Money(), 110);
  EXPECT_TRUE(HeldIds().empty());
  Given("Cookbook");
  // No Target, so there is no result, and the cookbook in the bag is not sold in its place.
  EXPECT_TRUE(Run({{"kind", "SellItemGameEffect"}}).empty());
  EXPECT_TRUE(Logged("Something went wrong"));
  EXPECT_EQ(HeldIds(), std::vector<std::string>{"Cookbook"});
}

TEST_F(ItemEffectsTest, TheDestroyEffectStrikesTheItemOutAndEmptiesItsSlot) {
  const auto wand = Given("ElderWand");
  const auto phone = Given("Smartphone");
  wand->Equip();
  phone->Equip();
  // Glow came with the wand when it was given; Spark and Ring followed as the two items were
  // equipped.
  ASSERT_EQ(AppliedIds(), (std::vector<std::string>{"Glow", "Spark", "Ring"}));

  const auto results = Run({{"kind", "DestroyGameEffect"}, {"targetAlias", 1015}}, wand->GetEntity());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(effect->IconText(*results[0]), core::Glyphs::Item);
  EXPECT_EQ(effect->VerbalText(*results[0]), "<s>ElderWand</s>");
  EXPECT_EQ(effect->ResultText(*results[0]), "");
  EXPECT_EQ(Bag()->GetEquippedItem(EquipmentType::Wand), nullptr);
  EXPECT_EQ(core::EntityReferenceUtility::GetRef(*hero->GetEntity(), core::TypeAlias::Wand), nullptr);
  EXPECT_EQ(Bag()->GetEquippedItem(EquipmentType::Phone), phone);
  // The wand takes its passive Glow and its equipment Spark along, while the phone's slot and buff
  // are untouched.
  EXPECT_EQ(AppliedIds(), std::vector<std::string>{"Ring"});
  EXPECT_EQ(HeldIds(), std::vector<std::string>{"Smartphone"});
  EXPECT_TRUE(catalog->GetElementById("ElderWand")->Items().empty());
  EXPECT_EQ(EntitiesOf(core::TypeAlias::Item), 1u);
  // The streamed part runs only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace project::testing
