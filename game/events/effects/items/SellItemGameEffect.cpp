/*
 * Finds an item through the invoker's references, sells it and shows its name struck through. The
 * effect's own target plays no part in the search.
 */
#include "game/events/effects/items/SellItemGameEffect.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/ui/text/Glyphs.h"
#include "framework/ui/text/RichTextHelper.h"
#include "game/events/items/Item.h"
#include "platform/core/Log.h"

namespace project {

namespace {

// Gives null when the alias refers to nothing or when the entity's main controller is no item, so
// the caller can go on to another alias.
std::shared_ptr<Item> ItemUnder(const core::Entity& invoker, core::TypeAlias alias) {
  const core::EntityPtr entity = core::EntityReferenceUtility::GetRef(invoker, alias);
  return entity ? std::dynamic_pointer_cast<Item>(core::EntityBindingsUtility::ExistingMainController(*entity)) : nullptr;
}

}  // namespace

std::vector<std::shared_ptr<GameEffectResult>> SellItemGameEffect::OnCalculate() {
  const core::EntityPtr invoker = Invoker();
  std::shared_ptr<Item> item = invoker ? ItemUnder(*invoker, core::TypeAlias::Item) : nullptr;
  // Target is tried not only when the Item reference is absent but also when it leads to something
  // that is no item.
  if (!item && invoker) item = ItemUnder(*invoker, core::TypeAlias::Target);
  if (!item) {
    platform::Log::Error("Something went wrong");
    return GameEffectResult::Fail();
  }
  // The name is taken before the sale, so the text does not depend on what SellItem leaves of the
  // item.
  auto results = GameEffectExtensions::GetResult(*this, item->Name());
  item->SellItem();
  return results;
}

std::string SellItemGameEffect::IconText(const GameEffectResult&) { return std::string(core::Glyphs::Item); }

std::string SellItemGameEffect::VerbalText(const GameEffectResult& result) {
  // The payload holds the plain name; the strike is added only for display.
  return core::RichTextHelper::Strike(result.Result<std::string>());
}

}  // namespace project
