/*
 * Starts the repository's data, then registers the lookups through which the framework finds its
 * dimensions, broker and localization. The registered lambdas capture the fixture and read its
 * members at each call, so a test that assigns another dimension to game changes what the Game
 * lookup gives. The current dimension is set by pointer instead and has to be set again after such
 * a change. Nothing is withdrawn here; that is left to the derived fixture's teardown.
 */
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "framework/entities/controllers/ECF.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/localization/Localization.h"
#include "framework/services/localization/LocalizationController.h"
#include "platform/reactive/MessageBroker.h"
#include "tests/framework/services/AssetWorld.h"

namespace project::testing {

// The repository's data started as the game's first scene starts it, a game and an application
// dimension on one broker, the game current, and the data's localization.
class RepositoryGameWorld : public core::testing::RepositoryDataWorld {
 protected:
  // The assertions in here leave just this method when they fail, so a caller has to wrap the call
  // in ASSERT_NO_FATAL_FAILURE to stop as well.
  void StartGameAndLocalization() {
    ASSERT_NO_FATAL_FAILURE(StartAsTheFirstSceneDoes());
    core::DimensionsUtility::SetSource(core::DimensionName::Game, [this] { return game; });
    core::Dimension::SetCurrent(game);
    core::DimensionsUtility::SetSource(core::DimensionName::Application, [this] { return application; });
    for (const core::DimensionName name : {core::DimensionName::Game, core::DimensionName::Application})
      core::DimensionsUtility::SetBrokerSource(name, [this] { return broker; });
    localization = core::ECF::CreateWithEntityBuilder<core::LocalizationController>("Localization", application);
    ASSERT_NE(localization, nullptr);
    core::Localization::SetSystemLookup([this] { return std::static_pointer_cast<core::ILocalizationSystem>(localization); });
    localization->Initialize();
  }

  std::shared_ptr<core::Dimension> game = std::make_shared<core::Dimension>(core::DimensionName::Game);
  std::shared_ptr<core::Dimension> application = std::make_shared<core::Dimension>(core::DimensionName::Application);
  std::shared_ptr<core::LocalizationController> localization;
  std::shared_ptr<platform::MessageBroker> broker = std::make_shared<platform::MessageBroker>();
};

}  // namespace project::testing
