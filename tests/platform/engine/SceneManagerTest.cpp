/*
 * Loads and unloads scenes by name and searches them for components. A scene is registered as a
 * builder function that runs when the scene is loaded; the request returns an operation at once
 * and the work is done in the next tick. A single load replaces what is loaded except for objects
 * kept on purpose, while an additive load leaves the active scene as it is. The shared log of
 * hooks shows the order of teardown, building and first update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"
#include "tests/platform/engine/EngineTestComponents.h"

namespace platform {
namespace {

using testing::Greeter;
using testing::IGreeter;
using testing::Marker;
using testing::RecordingComponent;
using Log = std::vector<std::string>;

class SceneManagerTest : public ::testing::Test {
 protected:
  // The builders only run on a load, long after the log is constructed. What they create belongs
  // to the scene being loaded even when another stays active: unloading Overlay later takes the
  // hud with it.
  void SetUp() override {
    Scenes().RegisterScene("Game", [this](Scene&) {
      SceneObject::Create("board")->AddComponent<RecordingComponent>(log, "board");
    });
    Scenes().RegisterScene("Overlay", [](Scene&) { SceneObject::Create("hud")->AddComponent<Greeter>("hud"); });
  }

  SceneManager& Scenes() { return engine.Scenes(); }

  Engine engine{std::make_shared<ManualClock>(), "Start"};
  std::shared_ptr<Log> log = std::make_shared<Log>();
};

TEST_F(SceneManagerTest, SingleLoadHappensInTheNextFrameAndReplacesTheLoadedScenes) {
  const auto start = Scenes().ActiveScene();
  const auto leaving = SceneObject::Create("menu");
  leaving->AddComponent<RecordingComponent>(log, "menu");
  const auto kept = SceneObject::Create("counter");
  // Without this the counter would be destroyed along with the menu; it moves to the persistent
  // scene instead.
  Scenes().KeepAcrossLoads(kept);

  const auto operation = Scenes().LoadSceneAsync("Game");
  bool completedInFrame = false;
  // Stores whether the callback ran during frame 1, which separates completion in the next frame
  // from completion at the request.
  operation->OnCompleted([&] { completedInFrame = engine.Time().FrameCount() == 1; });
  EXPECT_FALSE(operation->IsDone());
  EXPECT_EQ(Scenes().ActiveScene(), start);

  engine.Tick(0.1f);
  EXPECT_TRUE(operation->IsDone());
  EXPECT_TRUE(completedInFrame);
  EXPECT_FALSE(start->IsLoaded());
  EXPECT_TRUE(leaving->IsDestroyed());
  EXPECT_FALSE(kept->IsDestroyed());
  EXPECT_EQ(kept->GetScene()->Name(), SceneManager::PersistentSceneName);
  EXPECT_EQ(Scenes().ActiveScene()->Name(), "Game");
  // The old scene is torn down before the new one is built, and the load comes before the starts
  // of the same frame: the board gets started and update in frame 1, the menu neither.
  EXPECT_EQ(*log, (Log{"menu.created", "menu.enabled", "menu.disabled", "menu.destroyed", "board.created",
                       "board.enabled", "board.started", "board.update"}));
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheActiveSceneAndUnloadRemovesOnlyItsScene) {
  const auto start = Scenes().ActiveScene();
  Scenes().LoadSceneAsync("Overlay", LoadSceneMode::Additive);
  engine.Tick(0.1f);
  // Additive loading makes the new scene available for lookup by name without making it active.
  EXPECT_EQ(Scenes().ActiveScene(), start);
  ASSERT_NE(Scenes().GetSceneByName("Overlay"), nullptr);
  EXPECT_EQ(Scenes().FindFirstObjectOfType<IGreeter>()->Greeting(), "hud");

  Scenes().UnloadSceneAsync("Overlay");
  engine.Tick(0.1f);
  EXPECT_EQ(Scenes().GetSceneByName("Overlay"), nullptr);
  EXPECT_EQ(Scenes().FindFirstObjectOfType<IGreeter>(), nullptr);
  // Unknown names are refused by the call itself, with no tick needed. Overlay is still registered
  // here but no longer loaded, which is enough to refuse the unload.
  EXPECT_THROW(Scenes().UnloadSceneAsync("Overlay"), ArgumentException);
  EXPECT_THROW(Scenes().LoadSceneAsync("Nowhere"), ArgumentException);
}

TEST_F(SceneManagerTest, FindSeesOnlyComponentsOfActiveObjectsInLoadedScenes) {
  const auto hidden = SceneObject::Create("hidden");
  hidden->AddComponent<Greeter>("hidden");
  hidden->SetActive(false);
  const auto prototype = SceneObject::CreateTemplate("prototype");
  prototype->AddComponent<Greeter>("template");
  const auto shown = SceneObject::Create("shown");
  const auto disabled = shown->AddComponent<Greeter>("disabled");
  disabled->SetEnabled(false);
  // Added after the disabled one, so the expected list also fixes the order of results within an
  // object.
  shown->AddComponent<Greeter>("enabled");

  std::vector<std::string> found;
  for (const auto& greeter : Scenes().FindObjectsOfType<IGreeter>()) found.push_back(greeter->Greeting());
  // A disabled component on an active object still counts as found.
  EXPECT_EQ(found, (std::vector<std::string>{"disabled", "enabled"}));
  // No Marker was added to any object, so the search answers null instead of throwing.
  EXPECT_EQ(Scenes().FindFirstObjectOfType<Marker>(), nullptr);
}

}  // namespace
}  // namespace platform
