/*
 * Checks scene loading from the controller down to the files on disk. The first tests register
 * scenes built by code, run the controller's load state in a SequenceSSM and count the frames
 * until it finishes. Others work on the parts alone: links between scene objects and entities, the
 * processor's settling, the saved records and the creation of entities from scene objects. The
 * last ones register JSON scene files, where loading is only requested by LoadSceneAsync and
 * carried out by the next engine tick, so errors surface there.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/controllers/SceneObjectLookup.h"
#include "framework/entities/core/Entity.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/input/InputController.h"
#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/entities/controllers/SceneObjectId.h"
#include "framework/services/scenes/CreateEntitiesFromSceneObjectsState.h"
#include "framework/services/scenes/DefaultSceneProcessor.h"
#include "framework/services/scenes/SceneObjectEntityCreator.h"
#include "framework/services/scenes/RefreshSceneObjectLinksState.h"
#include "framework/services/scenes/SceneComponent.h"
#include "framework/services/scenes/SceneController.h"
#include "framework/services/scenes/SceneInfoBehaviour.h"
#include "framework/services/scenes/SceneObjectLink.h"
#include "framework/services/scenes/SceneObjectLinkBehaviour.h"
#include "framework/services/scenes/SessionScenes.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "framework/services/time/ServerTimeController.h"
#include "framework/services/time/TimeInfo.h"
#include "platform/core/Exceptions.h"
#include "platform/engine/assets/SceneFiles.h"
#include "tests/framework/services/AssetWorld.h"
#include "tests/support/RecordBytes.h"

namespace core::testing {
namespace {

using testsupport::Bytes;
using testsupport::ReadRecord;
using testsupport::RecordBytes;

// The alias and the number together identify a link. The object goes into the scene active at the
// time of the call.
void AddLinked(const std::string& name, TypeAlias alias, std::int32_t number) {
  platform::SceneObject::Create(name)->AddComponent<SceneObjectLinkBehaviour>(alias, number);
}

// Scenes built by code, and the application's scene controller.
class SceneWorld : public AssetWorld {
 protected:
  SceneWorld() {
    DimensionsUtility::SetSource(DimensionName::Application, [this] { return application; });
    // The builder runs at each load, not here, so a forced reload gets new objects. Town has what
    // a load needs: the scene info and a processor on one object.
    engine.Scenes().RegisterScene("Town", [](platform::Scene&) {
      const auto info = platform::SceneObject::Create("SceneInfo");
      info->AddComponent<SceneInfoBehaviour>();
      info->AddComponent<DefaultSceneProcessor>();
      // These two different pairs yield the same SceneObjectId, 23, which the collision test
      // relies on.
      AddLinked("house", static_cast<TypeAlias>(1), 0);
      AddLinked("shop", static_cast<TypeAlias>(0), 23);
    });
    // Without a processor the scene itself can load, but the controller's load state fails.
    engine.Scenes().RegisterScene("Bare", [](platform::Scene&) { platform::SceneObject::Create("nothing"); });
  }
  // Not all tests start the controller, so it may be null. It is disabled while the Application
  // source is still set.
  ~SceneWorld() override {
    if (controller) controller->Disable();
    DimensionsUtility::ClearSources();
  }

  // Not part of the constructor, so a test can place objects in the scene before the controller
  // starts.
  void StartController() {
    controller = ECF::CreateWithNewEntity<SceneController>(application);
    controller->Initialize();
  }
  // Runs the load as the only state of a new machine. The machine may already be finished on
  // return, as with the current scene or an unknown one.
  SequenceSSMPtr Load(const std::string& scene, bool forceReload = false) {
    return SequenceSSM::CreateAndRun({controller->LoadScene(std::make_shared<SceneInfo>(scene), forceReload)});
  }
  // Frames until the machine finishes, at most the limit; answers how many ran.
  int FramesUntilFinished(const SequenceSSMPtr& machine, int limit = 50) {
    // The limit keeps a load that never ends from hanging the test; the returned count then equals
    // the limit and misses the expected number.
    int frames = 0;
    while (!machine->IsFinished() && frames < limit) {
      engine.Tick(0.016f);
      ++frames;
    }
    return frames;
  }

  std::shared_ptr<Dimension> application = std::make_shared<Dimension>(DimensionName::Application);
  std::shared_ptr<SceneController> controller;
};

TEST_F(SceneWorld, ALoadCompletesAfterTheSceneAndItsProcessorSettle) {
  StartController();
  // Before the first load the controller already reports the scene that is active.
  EXPECT_EQ(controller->CurrentScene()->sceneName, "Main");
  const SequenceSSMPtr machine = Load("Town");
  EXPECT_FALSE(machine->IsFinished());
  // One frame for the load, then the processor's ten.
  EXPECT_EQ(FramesUntilFinished(machine), 1 + DefaultSceneProcessor::SettlingFrames);
  EXPECT_TRUE(machine->IsCompleted());
  EXPECT_EQ(controller->CurrentScene()->sceneName, "Town");
  EXPECT_NE(controller->GetSceneInfoBehaviour(), nullptr);

  // No frame is run: neither the load nor the settling is repeated, so the machine is complete as
  // soon as it is created.
  const SequenceSSMPtr again = Load("Town");
  EXPECT_TRUE(again->IsCompleted()) << "the current scene is not loaded again and its processor already ran";
  // Kept for comparison: a forced load has to build the scene again and so give a different
  // behaviour object, even under the same scene name.
  const auto behaviour = controller->GetSceneInfoBehaviour();

  const SequenceSSMPtr forced = Load("Town", true);
  EXPECT_EQ(FramesUntilFinished(forced), 1 + DefaultSceneProcessor::SettlingFrames) << "a forced load loads the scene anew";
  EXPECT_NE(controller->GetSceneInfoBehaviour(), behaviour);
}

TEST_F(SceneWorld, ASceneWithoutProcessorFailsTheLoadAndAnUnknownSceneFailsAtOnce) {
  StartController();
  const SequenceSSMPtr bare = Load("Bare");
  FramesUntilFinished(bare);
  ASSERT_TRUE(bare->IsFailed());
  EXPECT_EQ(bare->Error()->code, AppErrors::Unknown);
  EXPECT_EQ(bare->Error()->message, "Нет SceneProcessor в сцене");
  // The failure comes after the scene change: Bare stays the current scene although its load is
  // reported as failed.
  EXPECT_EQ(controller->CurrentScene()->sceneName, "Bare");

  // Here no frame is needed, since the failure does not wait for a scene change.
  const SequenceSSMPtr unknown = Load("Nowhere");
  EXPECT_TRUE(unknown->IsFailed());
  EXPECT_TRUE(unknown->HasError());
}

TEST_F(SceneWorld, LinksAreFoundByTheirPairEvenWhenTheirIdsCollide) {
  StartController();
  FramesUntilFinished(Load("Town"));
  // Loading the scene does not register its links; a lookup finds them only after the refresh
  // state has run.
  EXPECT_EQ(SceneObjectLookup::Find(static_cast<TypeAlias>(1), 0), nullptr) << "nothing before the first refresh";
  EXPECT_TRUE(SequenceSSM::CreateAndRun({std::make_shared<RefreshSceneObjectLinksState>()})->IsCompleted());

  const auto house = SceneObjectLookup::Find(static_cast<TypeAlias>(1), 0);
  const auto shop = SceneObjectLookup::Find(static_cast<TypeAlias>(0), 23);
  ASSERT_NE(house, nullptr);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(house->Name(), "house");
  EXPECT_EQ(shop->Name(), "shop");
  // Equal ids for house and shop mean that a lookup by id alone could not tell them apart, so Find
  // has to compare the alias and the number.
  EXPECT_EQ(house->GetComponent<SceneObjectLinkBehaviour>()->SceneObjectId(), 23);
  EXPECT_EQ(shop->GetComponent<SceneObjectLinkBehaviour>()->SceneObjectId(), 23);
  // A pair that no object has gives null and not a near match with the same alias.
  EXPECT_EQ(SceneObjectLookup::Find(static_cast<TypeAlias>(1), 1), nullptr);

  controller->Disable();
  // Cleared so that the fixture's destructor does not disable the controller a second time.
  controller = nullptr;
  EXPECT_EQ(SceneObjectLookup::Find(static_cast<TypeAlias>(1), 0), nullptr) << "the finder goes with the controller";
}

TEST_F(SceneWorld, ASecondLinkOfOnePairIsRefusedAndLogged) {
  // The objects are put straight into the active scene, so this test needs no load and no
  // processor.
  platform::SceneObject::Create("SceneInfo")->AddComponent<SceneInfoBehaviour>();
  AddLinked("first", TypeAlias::Hero, 3);
  AddLinked("second", TypeAlias::Hero, 3);
  StartController();
  // The first object keeps the pair and the second is left out of the result. The refusal is
  // logged with both names, so a designer can find the two objects.
  const auto links = controller->GetSceneInfoBehaviour()->RefreshSceneObjectLinks();
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0]->GetSceneObject()->Name(), "first");
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Scene-object link Hero 3 of 'second' is already taken by 'first': refused"}));
}

TEST_F(SceneWorld, TheProcessorSettlesOnceUntilPreparedForUnloading) {
  const auto processor = platform::SceneObject::Create("p")->AddComponent<DefaultSceneProcessor>();
  const platform::Task first = processor->ProceedSceneLoading();
  // Checking before each tick pins the exact count: the task must still be open before the last
  // settling frame and complete right after it.
  for (int i = 0; i < DefaultSceneProcessor::SettlingFrames; ++i) {
    EXPECT_FALSE(first.IsCompleted());
    engine.Tick(0.016f);
  }
  EXPECT_TRUE(first.IsCompleted());
  // Once settled, further calls return a completed task. Preparing for unloading resets that, so
  // the call after it has to settle again.
  EXPECT_TRUE(processor->ProceedSceneLoading().IsCompleted());
  EXPECT_TRUE(processor->PrepareSceneUnloading().IsCompleted());
  EXPECT_FALSE(processor->ProceedSceneLoading().IsCompleted());
}

// Each expected array pins the saved layout, and the first two records are also read back, so
// writer and reader cannot drift apart together.
TEST(SceneRecordsTest, HaveTheirExactBytes) {
  SceneComponent scene;
  scene.sceneInfo = std::make_shared<SceneInfo>("Game");
  const Bytes bytes{0xAB, 0x13, 0xF6, 0x03, 0x04, 'G', 'a', 'm', 'e'};
  EXPECT_EQ(RecordBytes(scene), bytes);
  EXPECT_EQ(ReadRecord<SceneComponent>(bytes)->sceneInfo->sceneName, "Game");

  // A missing scene is written in a form of its own and comes back as null, not as a scene with an
  // empty name.
  const SessionScenes none;
  const Bytes absent{0xA9, 0x13, 0x00, 0x00};
  EXPECT_EQ(RecordBytes(none), absent);
  EXPECT_EQ(ReadRecord<SessionScenes>(absent)->defaultScene, nullptr);

  // Starts with the same two bytes as the SceneComponent record but continues with a TimeInfo
  // where the SceneInfo belongs. Reading has to throw instead of storing an object of the wrong
  // type.
  const Bytes wrong = [] {
    Bytes made{0xAB, 0x13};
    const Bytes time = RecordBytes(TimeInfo(1, 2));
    made.insert(made.end(), time.begin(), time.end());
    return made;
  }();
  EXPECT_THROW(ReadRecord<SceneComponent>(wrong), platform::InvalidCastException);

  EXPECT_EQ(RecordBytes(SceneObjectLink("door")), (Bytes{0x91, 0x13, 0x04, 'd', 'o', 'o', 'r'}));
}

TEST_F(SceneWorld, EntityCreatorsOfTheSceneMakeTheirEntitiesLowestPriorityFirst) {
  // Lamp is a valid blueprint with no components of its own, so what its entities hold comes from
  // their creation.
  Start(Database({{{"assetId", "Lamp"}, {"assetLoadType", "Project"}, {"type", "core::EntityBuilder"},
                   {"asset", {{"componentBuilders", nlohmann::json::array()}}}}}));
  // The creation state is given no dimension, and the entities are looked up in application below.
  Dimension::SetCurrent(application);
  // The priority also serves as the link number, which keeps the three Hero pairs distinct; equal
  // pairs would be refused as duplicates.
  auto place = [](const std::string& name, const std::string& config, std::int32_t priority) {
    const auto object = platform::SceneObject::Create(name);
    object->AddComponent<SceneObjectId>();
    object->AddComponent<SceneObjectLinkBehaviour>(TypeAlias::Hero, priority);
    const auto creator = object->AddComponent<SceneObjectEntityCreator>();
    creator->config = config;
    creator->creationPriority = priority;
  };
  // Placed in the order 5, 3, 1, so creation in placement order would be noticed. The unknown
  // blueprint sits between the two good ones, which shows that its failure does not stop the later
  // creation.
  place("late", "Lamp", 5);
  place("missing", "Nothing", 3);
  place("early", "Lamp", 1);
  EXPECT_TRUE(SequenceSSM::CreateAndRun({std::make_shared<CreateEntitiesFromSceneObjectsState>()})->IsCompleted());
  const auto entities = application->GetAllEntities();
  ASSERT_EQ(entities.size(), 2u);
  EXPECT_EQ(EntityBindingsUtility::SceneObject(*entities[0])->Name(), "early");
  EXPECT_EQ(EntityBindingsUtility::SceneObject(*entities[1])->Name(), "late");
  EXPECT_NE(entities[1]->GetInstanceComponent(TypeAlias::SceneObjectLinkComponent), nullptr);
  const std::vector<std::string> errors = log.Errors();
  EXPECT_NE(std::find(errors.begin(), errors.end(), "Nothing – нет такого EntityBuilder"), errors.end());
  for (const auto& entity : entities) entity->Disable();
  Dimension::SetCurrent(nullptr);
}

using SceneFilesTest = AssetWorld;

// A scene that cannot be used stops its load with one message naming the file, the line and the field
// at fault; the game cannot run on half a scene.
TEST_F(SceneFilesTest, ABrokenSceneFileStopsTheLoadNamingFileLineAndField) {
  struct Case {
    const char* name;
    std::string text;
    std::string where;  // what the message begins with after the path
  };
  const Case cases[] = {
      {"Cut", "{\"objects\": [\n  {\"name\": \"a\",\n   \"active\": tru", ":3: field 'active': not JSON"},
      {"List", "[1, 2]", ":1: field 'objects': "},
      {"NoObjects", "{\"object\": []}", ":1: field 'objects': "},
      {"WrongNumber",
       "{\"objects\": [\n  {\"name\": \"a\"},\n  {\"name\": \"b\", \"components\": [\n"
       "    {\"kind\": \"SceneObjectLinkBehaviour\", \"fields\": {\"typeAlias\": 5,\n      \"number\": \"ten\"}}]}\n]}",
       ":5: field 'number': Field 'number'"},
      {"WrongPosition", "{\"objects\": [\n  {\"name\": \"a\",\n   \"scale\": [1, 1, 1],\n   \"position\": \"here\"}]}",
       ":4: field 'position': "},
      {"ComponentsObject", "{\"objects\": [{\"name\": \"a\"},\n  {\"name\": \"b\",\n  \"components\": {\"kind\": \"Image\"}}]}",
       ":3: field 'components': "},
  };
  for (const Case& c : cases) Write(std::string("scenes/") + c.name + ".json", c.text);
  // Registration counts the broken files too, six here, because their contents are not judged
  // until a load.
  EXPECT_EQ(platform::SceneFiles::RegisterAll(engine.Scenes(), DataPath()), static_cast<int>(std::size(cases)));
  for (const Case& c : cases) {
    const std::string file = (DataPath() / "scenes" / (std::string(c.name) + ".json")).string();
    engine.Scenes().LoadSceneAsync(c.name);
    try {
      // The load happens inside this tick, and so does the throw. Reaching the next line means
      // that the broken file was accepted.
      engine.Tick(0.016f);
      ADD_FAILURE() << c.name << " loaded";
    } catch (const platform::FormatException& error) {
      const std::string message = error.what();
      // rfind with position 0 matches only at the start, so this is a prefix check; the rest of
      // the message is free to change.
      EXPECT_EQ(message.rfind(file + c.where, 0), 0u) << message;
    }
  }

  // Drops what was logged so far, so the single error expected below can only come from the Small
  // scene.
  log.Clear();
  // The second object leaves out "active" and must come out active; "extra" is a member the reader
  // does not know.
  WriteJson("scenes/Small.json", {{"objects", {{{"name", "a"}, {"active", false}}, {{"name", "b"}}}}, {"extra", 1}});
  // The earlier files are counted again, so the result is seven and not one.
  EXPECT_EQ(platform::SceneFiles::RegisterAll(engine.Scenes(), DataPath()), static_cast<int>(std::size(cases)) + 1);
  engine.Scenes().LoadSceneAsync("Small");
  engine.Tick(0.016f);
  const auto roots = engine.Scenes().ActiveScene()->RootObjects();
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_FALSE(roots[0]->ActiveSelf());
  EXPECT_TRUE(roots[1]->ActiveSelf());
  EXPECT_EQ(log.Errors().size(), 1u) << "an unknown member is reported and skipped";
}

using RepositoryScenes = RepositoryDataWorld;

TEST_F(RepositoryScenes, TheGameSceneHoldsWhatTheStartNeeds) {
  // At least two, since this test loads both Game and Splash from the repository's data.
  EXPECT_GE(platform::SceneFiles::RegisterAll(engine.Scenes(), LIFESIM_DATA_DIR), 2);
  engine.Scenes().LoadSceneAsync("Game");
  engine.Tick(0.016f);
  const auto& scenes = engine.Scenes();
  EXPECT_NE(scenes.FindFirstObjectOfType<SceneInfoBehaviour>(), nullptr);
  EXPECT_NE(scenes.FindFirstObjectOfType<SceneProcessor>(), nullptr);
  EXPECT_NE(scenes.FindFirstObjectOfType<ServerTimeController>(), nullptr);
  const auto input = scenes.FindFirstObjectOfType<InputController>();
  ASSERT_NE(input, nullptr);
  EXPECT_NE(input->assetSystemTemp, nullptr);
  // The screen manager, its canvases and the start-up object are kinds of the layers above, which this
  // one does not register; the screens' tests load the whole scene.
  for (const auto& error : log.Errors()) EXPECT_EQ(error.find("Unknown component kind"), 0u) << error;
  // Loading a second scene has to replace the first as the active one, again within one tick.
  engine.Scenes().LoadSceneAsync("Splash");
  engine.Tick(0.016f);
  EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Splash");
}

}  // namespace
}  // namespace core::testing
