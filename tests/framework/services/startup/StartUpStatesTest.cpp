/*
 * Runs start-up states one at a time through SequenceSSM and checks what each leaves behind:
 * engine settings, a persistent time counter and the asset system. Each test runs in a fresh
 * AssetWorld, which supplies the engine and the Database helper. The states report through the
 * sequence's completion, and their results are then read from the global instances.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/services/assets/AssetPool.h"
#include "framework/services/assets/AssetSystem.h"
#include "framework/services/input/InputController.h"
#include "framework/services/startup/ConfigureEngineApplication.h"
#include "framework/services/startup/CreateAssetSystem.h"
#include "framework/services/startup/CreateTimeCounter.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "framework/services/time/TimeCounter.h"
#include "platform/engine/application/EngineSettings.h"
#include "tests/framework/services/AssetWorld.h"

namespace core::testing {
namespace {

using StartUpStates = AssetWorld;

TEST_F(StartUpStates, ConfigureEngineApplicationSetsTheFrameLoop) {
  EXPECT_TRUE(SequenceSSM::CreateAndRun({std::make_shared<ConfigureEngineApplication>()})->IsCompleted());
  EXPECT_TRUE(platform::EngineSettings::AssertionsRaise());
  // Vertical sync is off, so the target of 300 frames per second is what limits the loop.
  EXPECT_EQ(platform::EngineSettings::VSyncCount(), 0);
  EXPECT_EQ(platform::EngineSettings::TargetFrameRate(), 300);
}

TEST_F(StartUpStates, CreateTimeCounterLeavesOnePersistentCounterThatSurvivesSceneLoads) {
  // An empty scene is enough: loading it clears away objects that are not persistent.
  engine.Scenes().RegisterScene("Next", [](platform::Scene&) {});
  EXPECT_TRUE(SequenceSSM::CreateAndRun({std::make_shared<CreateTimeCounter>()})->IsCompleted());
  const auto counter = TimeCounter::Instance();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->GetSceneObject()->Name(), "TimeCounter");
  engine.Scenes().LoadSceneAsync("Next");
  // The load is asynchronous and is carried out by the engine's tick, so the checks below would
  // prove nothing without it.
  engine.Tick(0.1f);
  // Exactly one counter: the load neither destroyed the old one nor brought a second.
  EXPECT_EQ(engine.Scenes().FindObjectsOfType<TimeCounter>().size(), 1u);
  EXPECT_FALSE(counter->GetSceneObject()->IsDestroyed());
}

TEST_F(StartUpStates, CreateAssetSystemStartsTheInputControllersTemplate) {
  // The prototype is a template rather than a live object, so the system found later has to be an
  // instance that the state made from it.
  const auto prototype = platform::SceneObject::CreateTemplate(std::string(AssetSystem::AssetSystemTemplateName));
  prototype->AddComponent<AssetSystem>()->assetDatabase = Database({});
  platform::SceneObject::Create("AssetPool", prototype)->AddComponent<AssetPool>();
  // The state is given no template itself; it takes the one held by the InputController, which
  // must therefore be in the scene before the sequence runs.
  platform::SceneObject::Create("Input")->AddComponent<InputController>()->assetSystemTemp = prototype;

  EXPECT_TRUE(SequenceSSM::CreateAndRun({std::make_shared<CreateAssetSystem>()})->IsCompleted());
  const auto system = AssetSystem::Instance();
  ASSERT_NE(system, nullptr);
  // Hands the new object to the fixture's own field, because here the state created the system and
  // not the fixture.
  assetSystemObject = system->GetSceneObject();
}

}  // namespace
}  // namespace core::testing
