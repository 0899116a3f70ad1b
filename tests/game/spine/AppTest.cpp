/*
 * Checks two things the application sets up at its start: the running version, taken from the
 * version asset, and the controllers found in the scene. Each test builds its own engine and scene
 * objects, while App and the running version are shared by the process, so what a test sets there
 * it also puts back.
 */
#include <gtest/gtest.h>

#include "framework/foundation/serialization/RunningVersion.h"
#include "framework/foundation/serialization/SerializationContext.h"
#include "framework/services/assets/AssetPool.h"
#include "framework/services/assets/AssetSystem.h"
#include "framework/services/input/InputController.h"
#include "framework/services/time/ServerTime.h"
#include "framework/services/time/ServerTimeController.h"
#include "game/spine/App.h"
#include "game/spine/AppTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/time/ManualClock.h"

namespace project {
namespace {

// The comma expression runs the registration while the namespace's constants are initialized,
// ahead of the tests.
const bool registered = (UseAppTypes(), true);

TEST(AppTest, TheVersionAssetIsTheVersionOfEveryStreamHeader) {
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
  engine.Application().SetFolders({std::filesystem::temp_directory_path(), LIFESIM_DATA_DIR});
  const auto input = platform::SceneObject::Create("Input")->AddComponent<core::InputController>();
  input->ReadDesignerFields(nlohmann::json{{"assetSystemTemp", "AssetSystem.json"}}, "test scene");
  const auto system = platform::SceneObject::Instantiate(*input->assetSystemTemp);
  system->SetActive(true);
  system->GetComponent<core::AssetSystem>()->Initialize();

  // Differs from the asset's 10000 on purpose, so the checks below can tell the value set by hand
  // from the one loaded. With no versions controller, App::Version answers with this one.
  core::RunningVersion::Set(12345);
  EXPECT_EQ(App::GetVersionsController(), nullptr);
  EXPECT_EQ(App::Version(), 12345);
  App::InitializeVersions();
  EXPECT_EQ(App::Version(), 10000);
  EXPECT_EQ(core::SerializationContext::Clone().version, 10000);
  EXPECT_TRUE(App::GetVersionsController()->IsCompatibleSaveVersion(10000));
  App::SetVersionsController(nullptr);
  core::RunningVersion::Set(core::RunningVersion::DefaultVersion);
  system->Destroy();
}

}  // namespace
}  // namespace project

namespace project {
namespace {

TEST(AppTest, TheServerClockCountsFromTheWallClockAtStartUp) {
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
  EXPECT_EQ(App::ServerTimeController(), nullptr);
  const auto serverTime = platform::SceneObject::Create("ServerTime")->AddComponent<core::ServerTimeController>();
  const auto input = platform::SceneObject::Create("Input")->AddComponent<core::InputController>();
  const core::DateTime before = core::ServerTime::UtcNow();
  App::FindAppBehaviours();
  EXPECT_EQ(App::ServerTimeController(), serverTime);
  EXPECT_EQ(App::InputController(), input);
  // The login time must lie between two readings of the clock; equal ticks are allowed, as both
  // readings may fall on the same one.
  EXPECT_GE(serverTime->LoginTimestamp().Ticks(), before.Ticks());
  EXPECT_LE(serverTime->LoginTimestamp().Ticks(), core::ServerTime::UtcNow().Ticks());
  serverTime->GetSceneObject()->Destroy();
  // The component is still held by this test, yet App must report nothing once its scene object is
  // destroyed.
  EXPECT_EQ(App::ServerTimeController(), nullptr);
}

}  // namespace
}  // namespace project
