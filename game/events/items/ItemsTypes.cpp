/*
 * Enters the item classes in three separate tables: runtime types, component builders and named
 * designer kinds. Each function only fills the table it is given, so a new class needs a line in
 * each table that applies to it.
 */
#include "game/events/items/ItemsTypes.h"

#include "framework/entities/core/ComponentBuilderKinds.h"
#include "framework/foundation/registry/TypeRegistry.h"
#include "game/events/effects/items/ItemGameEffect.h"
#include "game/events/effects/items/PetGameEffect.h"
#include "game/events/effects/items/SellItemGameEffect.h"
#include "game/events/items/Inventory.h"
#include "game/events/items/Item.h"
#include "game/events/items/ItemInfo.h"
#include "game/events/items/ItemInfosListComponent.h"
#include "game/events/items/ItemInfosListComponentBuilder.h"
#include "game/events/items/ItemSettings.h"
#include "game/events/items/ItemSettingsBuilder.h"
#include "game/events/items/ItemsManager.h"
#include "game/events/restrictions/prerequisites/CanAddPetPrerequisite.h"
#include "game/life/records/DesignerKinds.h"

namespace project {

void RegisterItemsTypes(core::TypeRegistry& registry) {
  registry.Add<ItemsManager>();
  registry.Add<ItemInfo>();
  registry.Add<Item>();
  registry.Add<Inventory>();
  registry.Add<ItemInfosListComponent>();
  registry.Add<ItemSettings>();
}

// Just the two designer data components have builders here; the manager, the entries, the items
// and the inventory are registered as types alone.
void RegisterItemsBuilders(core::ComponentBuilderKinds& kinds) {
  kinds.Add<ItemInfosListComponentBuilder>();
  kinds.Add<ItemSettingsBuilder>();
}

// The names are written out by hand and match the class names, so renaming a class does not change
// the string its kind is added under.
void RegisterItemsKinds(DesignerKinds& kinds) {
  kinds.Add<ItemGameEffect>("ItemGameEffect");
  kinds.Add<SellItemGameEffect>("SellItemGameEffect");
  kinds.Add<PetGameEffect>("PetGameEffect");
  kinds.Add<CanAddPetPrerequisite>("CanAddPetPrerequisite");
}

}  // namespace project
