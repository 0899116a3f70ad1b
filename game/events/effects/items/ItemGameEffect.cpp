/*
 * Rolls how many items to give, then for each one draws an id by weight, creates the item from its
 * catalog entry and adds it to the hero's inventory. Catalog, hero and inventory are looked up
 * once before the loop, and a missing one makes the draws fail with a logged error. The entry's
 * name is the payload that VerbalText shows.
 */
#include "game/events/effects/items/ItemGameEffect.h"

#include "framework/foundation/utilities/ArrayExtensions.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/items/Inventory.h"
#include "game/events/items/Item.h"
#include "game/events/items/ItemsManager.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Hero.h"
#include "platform/core/EngineRandom.h"
#include "platform/core/Log.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> ItemGameEffect::OnCalculate() {
  std::vector<std::shared_ptr<GameEffectResult>> results;
  if (infos.empty() || maxItems < minItems) return results;
  // maxItems + 1 is passed so that maxItems itself can come up: with 1 and 3 the call is Range(1,
  // 4), for 1, 2 or 3 items.
  const int count = platform::EngineRandom::Range().Range(minItems, maxItems + 1);
  const auto catalog = GameManagers::Find<ItemsManager>();
  const auto hero = GameManagers::Find<Hero>();
  const auto inventory = hero ? hero->GetEntity()->GetExisting<Inventory>() : nullptr;
  for (int i = 0; i < count; ++i) {
    // The list is not changed by a draw, so the same item can come up more than once.
    const ItemInfo picked = core::ArrayExtensions::RandomElementByWeight(infos, [](const ItemInfo& info) { return info.weight; });
    const auto entry = catalog ? catalog->GetElementById(picked.itemId) : nullptr;
    // The item is created only once both its entry and an inventory are there, so none is made
    // without a place to go.
    const auto item = entry && inventory ? entry->CreateItem() : nullptr;
    if (!item) {
      platform::Log::Error("Something went wrong");
      // A failed draw uses up its turn and is not repeated: a count of 3 with one unknown id gives
      // two results.
      continue;
    }
    results.push_back(GameEffectExtensions::GetResultSingle(*this, entry->Name()));
    item->AddToInventory(inventory);
  }
  return results;
}

std::string ItemGameEffect::IconText(const GameEffectResult&) { return std::string(core::Glyphs::Item); }

std::string ItemGameEffect::VerbalText(const GameEffectResult& result) { return result.Result<std::string>(); }

void ItemGameEffect::CheckData(std::vector<std::string>& problems) const {
  GameEffect::CheckData(problems);
  if (minItems > maxItems) problems.push_back("minItems " + std::to_string(minItems) + " above maxItems " + std::to_string(maxItems));
  if (infos.empty()) problems.push_back("infos lists no item");
  long long total = 0;
  for (std::size_t i = 0; i < infos.size(); ++i) {
    if (infos[i].weight < 0) problems.push_back("infos[" + std::to_string(i) + "]: a negative weight " + std::to_string(infos[i].weight));
    // Negative weights count as 0 so that they cannot cancel good ones: 5 and -5 total 5 and
    // report only the negative weight, while 0 and -2 also report the sum. The 64-bit total keeps
    // large weights from overflowing.
    total += infos[i].weight > 0 ? infos[i].weight : 0;
  }
  if (!infos.empty() && total <= 0) problems.push_back("the weights of infos do not sum above 0");
}

}  // namespace project
