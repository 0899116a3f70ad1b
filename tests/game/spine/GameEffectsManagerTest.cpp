/*
 * Follows the effects manager through the game's start and end: initializing picks it up from the
 * scene, disabling drops it, and destroying its object empties the game's reference although the
 * test still holds the component.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/ui/effects/EffectsManager.h"
#include "game/spine/Game.h"
#include "platform/engine/Engine.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/time/ManualClock.h"

namespace project {
namespace {

TEST(GameEffectsManagerTest, AStartingGameTakesTheScenesEffectsManagerAndAnEndedOneForgetsIt) {
  platform::Engine engine{std::make_shared<platform::ManualClock>()};
  Game::Initialize();
  EXPECT_EQ(Game::EffectsManager(), nullptr) << "a scene without one";
  const auto object = platform::SceneObject::Create("Effects");
  const auto manager = object->AddComponent<core::EffectsManager>();
  engine.Tick(0.01f);
  Game::Initialize();
  EXPECT_EQ(Game::EffectsManager(), manager);
  Game::Disable();
  EXPECT_EQ(Game::EffectsManager(), nullptr);
  Game::Initialize();
  object->Destroy();
  EXPECT_EQ(Game::EffectsManager(), nullptr) << "held as a handle";
  Game::Disable();
  // The dimension sources outlive the game, so they are cleared for the tests that follow.
  core::DimensionsUtility::ClearSources();
}

}  // namespace
}  // namespace project
