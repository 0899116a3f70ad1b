/*
 * Plays a small game, saves it and requires the bytes to match a stored golden stream, then loads
 * that stream, initializes the entities and saves again to the same bytes. A change to the record
 * layout, the order of entities or components, or what loading leaves in them shows up as a byte
 * difference. The calls in PlaySomeGame fix the guids and the record order, so reordering them
 * changes the stream.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/core/BlueprintComponent.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/InitializedComponent.h"
#include "framework/entities/core/TypeComponent.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/EntityManager.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/foundation/serialization/RunningVersion.h"
#include "platform/core/FileSystem.h"
#include "tests/framework/entities/EntityTestComponents.h"
#include "tests/framework/entities/LiveDimensions.h"

namespace core::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::filesystem::path GoldenPath = std::filesystem::path(LIFESIM_TEST_FIXTURES) / "entities" / "save_stream.bin";

class SaveStreamTest : public LiveDimensions {
 public:
  void SetUp() override {
    LiveDimensions::SetUp();
    // The running version is part of the stream's header, so it is fixed here to keep the bytes
    // equal to the golden ones.
    RunningVersion::Set(RunningVersion::DefaultVersion);
  }

  // A game as play leaves it: a hero initialized on the created path with two recorded controllers, a
  // second main-controller entity, a destroyed entity between them and an entity without behaviour.
  void PlaySomeGame() {
    const auto hero = ECF::CreateWithNewEntity<RecordingMainController>();
    hero->GetEntity()->AddOrReplace(std::make_shared<RecordingComponent>());
    hero->GetEntity()->AddOrReplace(std::make_shared<BlueprintComponent>("hero"));
    hero->Initialize();
    // The order of these two calls is recorded in the hero's InitializedComponent, and loading
    // initializes the controllers in that order.
    hero->GetEntity()->GetOrInit<FirstProbeController>();
    hero->GetEntity()->GetOrInit<SecondProbeController>();

    // Takes guid 10001 and is destroyed, so the save has a gap between the hero (10000) and the
    // villager (10002).
    const auto doomed = ECF::CreateWithNewEntity<QuietMainController>();
    doomed->Disable();
    doomed->DestroyEntity();

    const auto villager = ECF::CreateWithNewEntity<QuietMainController>();
    villager->GetEntity()->AddOrReplace(std::make_shared<ProbeComponent>(42));
    villager->Initialize();

    const auto scenery = std::make_shared<Entity>(4);
    scenery->AddOrReplace(std::make_shared<NamedProbeComponent>("oak"));
    game->AddEntity(scenery);
  }

  // Belongs to no dimension: it is saved as a record of its own ahead of the game.
  static Entity MetaEntity() {
    Entity meta;
    meta.AddOrReplace(std::make_shared<BlueprintComponent>("save-meta"));
    meta.AddOrReplace(std::make_shared<ProbeComponent>(7));
    return meta;
  }

  // The load flow: every main controller of the listed types, type by type, on the loaded path.
  static void InitializeMainControllers(Dimension& dimension) {
    // GetEntitiesByType returns a copy, so the loop does not depend on the dimension's own list
    // while controllers initialize. The scenery has neither type and is passed over.
    for (const TypeAlias type : {TypeAlias::Hero, TypeAlias::Npc})
      for (const auto& entity : dimension.GetEntitiesByType(type)) EntityBindingsUtility::MainController(*entity)->Initialize();
  }
};

TEST_F(SaveStreamTest, SaveLoadAndSaveAgainAreByteIdentical) {
  PlaySomeGame();
  const Entity meta = MetaEntity();
  // The order here, meta then game, must match the type order given to LoadFromBytes below.
  const Bytes saved = BinarySerializerRuntime::GetBytes({&meta, game.get()});
  // With the variable set, the golden file is rewritten first, so the comparison below then reads
  // back the bytes just written.
  if (std::getenv("LIFESIM_WRITE_GOLDEN")) platform::FileSystem::WriteAllBytesAtomic(GoldenPath, saved);
  const Bytes golden = platform::FileSystem::ReadAllBytes(GoldenPath);
  ASSERT_EQ(saved, golden);
  // Header: alias 1008, intention Clone, the running version; then the meta entity's tag.
  EXPECT_EQ(Bytes(golden.begin(), golden.begin() + 12), (Bytes{0xF0, 0x03, 0x01, 0, 0, 0, 0x10, 0x27, 0, 0, 0xE9, 0x03}));

  auto [loadedMeta, loadedGame] = BinarySerializerRuntime::LoadFromBytes<Entity, Dimension>(golden);
  EXPECT_EQ(loadedMeta->BlueprintId(), "save-meta");
  game = loadedGame;
  // Makes the loaded dimension the current one before any controller is initialized, in place of
  // the one that was played.
  Dimension::SetCurrent(game);
  EXPECT_EQ(game->Entities().EntityIdCounter(), 10004);
  EXPECT_EQ(game->GetEntityById(10001), nullptr);
  // Drops the events of PlaySomeGame so that only those of the loaded path are compared.
  LifecycleEvents().clear();
  InitializeMainControllers(*game);
  EXPECT_EQ(LifecycleEvents(), (std::vector<std::string>{
                                   "main.PrimeInitialization", "first.Initialize", "second.Initialize",
                                   "main.OnBeforeLoaded", "component.OnAfterLoaded", "first.OnAfterLoaded",
                                   "second.OnAfterLoaded", "main.OnAfterLoaded", "main.FinishInitialization"}));
  const auto hero = game->GetEntityById(10000);
  EXPECT_NE(hero->GetExisting<FirstProbeController>(), nullptr);
  EXPECT_EQ(hero->Get<InitializedComponent>()->initializedControllers,
            (std::vector<TypeAlias>{FirstProbeController::Alias, SecondProbeController::Alias}));

  // Initializing after a load must leave the saved state as it was: a controller recorded twice,
  // for instance, would change these bytes.
  EXPECT_EQ(BinarySerializerRuntime::GetBytes({loadedMeta.get(), game.get()}), golden);
}

}  // namespace
}  // namespace core::testing
