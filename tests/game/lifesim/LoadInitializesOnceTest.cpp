#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/controllers/EntityController.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/foundation/registry/TypeUtilities.h"
#include "framework/services/saves/GameState.h"
#include "game/events/items/Inventory.h"
#include "game/events/items/Item.h"
#include "game/events/items/ItemInfo.h"
#include "game/events/items/ItemsManager.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Hero.h"
#include "game/life/pets/Pet.h"
#include "game/life/pets/PetsController.h"
#include "game/spine/Game.h"
#include "tests/game/lifesim/RepositoryWorld.h"
#include "tests/support/lifesim/LifeGame.h"

namespace project::lifesim {
namespace {

// Recorded on an entity, it is initialized each time the entity's main controller is: it counts
// the initializations of every entity it sits on.
class InitializationProbe final : public core::EntityController {
 public:
  static constexpr core::TypeAlias Alias = static_cast<core::TypeAlias>(60001);
  InitializationProbe() = default;
  explicit InitializationProbe(core::BlankTag) {}
  core::TypeAlias GetTypeAlias() const override { return Alias; }
  void Initialize() override { ++counts[e->Guid()]; }

  static inline std::map<int, int> counts;
};

const bool registered = [] {
  core::TypeUtilities::AddRegistrar([](core::TypeRegistry& registry) { registry.Add<InitializationProbe>(); });
  return true;
}();

class LoadInitializesOnceTest : public ::testing::Test {
 protected:
  HeadlessWorld& world = RepositoryWorld();
};

// A load brings each saved entity back with one initialization: the owners that hold pets, buffs and
// items find them, and the game's own step initializes them, but none of them twice.
TEST_F(LoadInitializesOnceTest, EverySavedEntityIsInitializedOnce) {
  LifeGame game(world);
  game.StartNew();
  const auto hero = game.CreateHero(Gender::Male, "Max");
  const auto pet = Pet::Generate("Kitten");
  ASSERT_NE(pet, nullptr);
  ASSERT_TRUE(hero->Pets()->TryAddPet(pet, false));
  const auto items = GameManagers::Find<ItemsManager>();
  ASSERT_NE(items, nullptr);
  items->GetElementById("LuckyCoin")->CreateItem()->AddToInventory(hero->GetEntity()->GetExisting<Inventory>());

  std::map<int, std::string> probed;
  for (const core::EntityPtr& entity : Game::GameState()->General()->GetAllEntities()) {
    if (!core::EntityBindingsUtility::ExistingMainController(*entity)) continue;
    core::EntityBindingsUtility::GetOrInitController(*entity, InitializationProbe::Alias);
    probed[entity->Guid()] = entity->ToString();
  }
  ASSERT_FALSE(Game::GameState()->General()->GetEntitiesByType(core::TypeAlias::Buff).empty()) << "the coin's charm is a buff";
  const auto bytes = game.SaveBytes();

  InitializationProbe::counts.clear();
  game.Load(bytes);
  for (const auto& [guid, text] : probed) EXPECT_EQ(InitializationProbe::counts[guid], 1) << text;
  ASSERT_NE(game.GetHero(), nullptr);
  EXPECT_EQ(game.GetHero()->Pets()->AlivePets().size(), 1u);
}

}  // namespace
}  // namespace project::lifesim
