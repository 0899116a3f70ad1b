/*
 * Runs the asset system on the repository's data files instead of a database built inside the
 * test. The fixture takes the system's template from an input controller's designer field, starts
 * the system with it and offers one Game dimension as a source. The tests then follow the data
 * onward: the first frame warms up the pool and the references, blueprint ids resolve to builders
 * that create entities, and ECF wraps such entities in controllers and places them in the
 * dimension. The expected texts, numbers and paths come from those data files, so editing the data
 * can change the results here.
 */
#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/core/AnotherTestComponent.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/core/EntityBuilder.h"
#include "framework/entities/core/InitializedComponent.h"
#include "framework/entities/core/PictureComponent.h"
#include "framework/entities/core/TemplateComponent.h"
#include "framework/entities/core/TestComponent.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/foundation/utilities/ProjectVersion.h"
#include "framework/services/input/InputController.h"
#include "framework/services/localization/DescriptionComponent.h"
#include "framework/services/localization/NameComponent.h"
#include "platform/engine/assets/Picture.h"
#include "tests/framework/services/AssetWorld.h"
#include "tests/framework/services/ServiceTestComponents.h"

namespace core::testing {
namespace {

using platform::SceneObject;

// The repository's own data, started the way the application starts it: the scene's input controller
// reads its designer fields, which name the asset system's template file.
class RepositoryDataTest : public RepositoryDataWorld {
 protected:
  void SetUp() override {
    const auto scene = SceneObject::Create("Input");
    const auto input = scene->AddComponent<InputController>();
    input->ReadDesignerFields(nlohmann::json{{"assetSystemTemp", "AssetSystem.json"}}, "the first scene");
    // A fatal failure leaves SetUp before the pointer is dereferenced on the next line; the test
    // body is then skipped, while TearDown still runs.
    ASSERT_NE(input->assetSystemTemp, nullptr);
    system = Start(*input->assetSystemTemp);
    DimensionsUtility::SetSource(DimensionName::Game, [this] { return game; });
  }
  void TearDown() override { DimensionsUtility::ClearSources(); }

  std::shared_ptr<AssetSystem> system;
  std::shared_ptr<Dimension> game = std::make_shared<Dimension>(DimensionName::Game);
};

TEST_F(RepositoryDataTest, WarmUpRunsOnTheFirstFrame) {
  const auto pool = AssetPool::Instance();
  ASSERT_NE(pool, nullptr);
  // Starting the system warms up nothing by itself: until the first tick the pool has no children
  // and the reference is absent.
  EXPECT_TRUE(pool->GetSceneObject()->Children().empty());
  EXPECT_FALSE(system->assetReferences->HasObjectReference("ProjectVersion"));

  engine.Tick(0.02f);
  const auto waiting = pool->GetSceneObject()->Children();
  // Fatal on purpose, since the checks below index both entries.
  ASSERT_EQ(waiting.size(), 2u);
  EXPECT_EQ(waiting[0]->Name(), "Marker");
  EXPECT_FALSE(waiting[1]->ActiveSelf());
  EXPECT_TRUE(system->assetReferences->HasObjectReference("ProjectVersion"));
  EXPECT_TRUE(system->assetReferences->HasObjectReference("Npc"));
  // Opened at the start of the warm-up, closed at its end.
  EXPECT_FALSE(AssetSystem::Loader().BundlesManager().BundleLoaded("people.json"));
  EXPECT_EQ(AssetSystem::GetObject<ProjectVersion>()->AppVersion(), 10000);
  EXPECT_TRUE(log.Empty()) << log.Errors().front();
}

TEST_F(RepositoryDataTest, BlueprintsBuildEntitiesThroughTheirAncestors) {
  const auto hero = BlueprintCreatorLookup::Find("Hero")->CreateEntity();
  EXPECT_EQ(hero->Type(), TypeAlias::Hero);
  EXPECT_EQ(hero->BlueprintId(), "Hero");
  EXPECT_EQ(hero->Get<TestComponent>()->testString, "hero");
  EXPECT_EQ(hero->Get<TestComponent>()->testInt, 7);
  EXPECT_FLOAT_EQ(hero->Get<AnotherTestComponent>()->anotherTestFloatt, 1.5f);
  EXPECT_NE(hero->Get<InitializedComponent>(), nullptr);
  // Get sees just what the entity itself holds. These two components are found by GetShared
  // further down, so code that reads blueprint data through Get would get null.
  EXPECT_EQ(hero->Get<PictureComponent>(), nullptr);
  EXPECT_EQ(hero->Get<TemplateComponent>(), nullptr);

  // Read-only components are the blueprint's own objects, the nearest level of the chain winning.
  const auto picture = hero->GetShared<PictureComponent>();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->picture->Location(), "pictures/hero.png");
  EXPECT_TRUE(picture->HasSeveralPictures());
  // The hero's own picture comes first and the one from person.png follows, so the order of the
  // list carries meaning.
  ASSERT_EQ(picture->Pictures().size(), 2u);
  EXPECT_EQ(picture->Pictures()[1]->Location(), "pictures/person.png");
  EXPECT_TRUE(std::filesystem::is_regular_file(picture->picture->File()));
  const auto other = BlueprintCreatorLookup::Find("Hero")->CreateEntity();
  // Two heroes return the same pointer, so a change made through one of them would show in the
  // other.
  EXPECT_EQ(other->GetShared<PictureComponent>(), picture);
  const auto templateComponent = hero->GetShared<TemplateComponent>();
  ASSERT_NE(templateComponent, nullptr);
  ASSERT_NE(templateComponent->templateObject, nullptr);
  EXPECT_EQ(templateComponent->templateObject->Name(), "Marker");
  EXPECT_EQ(templateComponent->templateObject->Children().size(), 1u);
  // The hero's template component is the very object held by the Person builder: a shared
  // component inherited from an ancestor is not copied on the way down.
  EXPECT_EQ(AssetSystem::GetObject<EntityBuilder>("Person")->GetComponent<TemplateComponent>(), templateComponent);

  const auto name = hero->GetFromBlueprint<NameComponent>();
  ASSERT_NE(name, nullptr);
  // The name is not among the entity's own components either; GetFromBlueprint reaches it, and
  // both heroes receive one object.
  EXPECT_EQ(hero->Get<NameComponent>(), nullptr);
  EXPECT_EQ(other->GetFromBlueprint<NameComponent>(), name);
  EXPECT_EQ(name->Name(), "Person");
  EXPECT_EQ(hero->GetFromBlueprint<DescriptionComponent>()->Description(), "Someone who lives next door");

  // Each entity holds its own copies of the saved components.
  other->Get<TestComponent>()->testString = "changed";
  EXPECT_EQ(hero->Get<TestComponent>()->testString, "hero");
  // The builder's own copy is untouched as well, so heroes created later still start with "hero".
  EXPECT_EQ(AssetSystem::GetObject<EntityBuilder>("Hero")->GetComponent<TestComponent>()->testString, "hero");

  // A blueprint from a bundle file, with its ancestor in the resources folder.
  const auto npc = BlueprintCreatorLookup::Find("Npc")->CreateEntity();
  EXPECT_EQ(npc->Type(), TypeAlias::Npc);
  EXPECT_EQ(npc->BlueprintId(), "Npc");
  EXPECT_EQ(npc->Get<TestComponent>()->testString, "neighbour");
  EXPECT_EQ(npc->GetShared<PictureComponent>()->picture->Location(), "pictures/person.png");
  // No localization runs here: the names above are their default texts, which is warned of once.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(RepositoryDataTest, TheFactoryBuildsFromABlueprintId) {
  const auto controller = ECF::CreateWithEntityBuilder("Hero", game);
  // The call names no controller class, so the class is chosen from the blueprint and the cast is
  // what proves the choice.
  ASSERT_NE(std::dynamic_pointer_cast<HeroController>(controller), nullptr);
  EXPECT_EQ(controller->GetEntity()->BlueprintId(), "Hero");
  // Creation also registers the entity: the count goes from 0 to 1 here and to 2 after the Npc.
  EXPECT_EQ(game->EntitiesCount(), 1);
  EXPECT_EQ(ECF::CreateWithEntityBuilder<HeroController>("Npc", game)->GetEntity()->Type(), TypeAlias::Npc);
  EXPECT_EQ(game->EntitiesCount(), 2);
  // Checked before the failing call, so that the two errors expected below can come from that call
  // alone.
  EXPECT_TRUE(log.Empty());

  // An unknown id gives null and adds nothing to the dimension: the count stays 2. The two errors
  // arrive in a fixed order, first for the missing database entry, then for the missing asset.
  EXPECT_EQ(ECF::CreateWithEntityBuilder("Villain", game), nullptr);
  EXPECT_EQ(game->EntitiesCount(), 2);
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Нет информации об ассете в базе Villain", "Нет ассета Villain в базе ассетов"}));
}

TEST_F(RepositoryDataTest, PicturesAreAssetsToo) {
  const auto picture = AssetSystem::GetObject<platform::Picture>("HeroPicture");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Location(), "pictures/hero.png");
  // Location stays relative to the resources folder, while File gives the full path beneath the
  // data folder.
  EXPECT_EQ(picture->File(), DataPath() / "resources/pictures/hero.png");
}

}  // namespace
}  // namespace core::testing
