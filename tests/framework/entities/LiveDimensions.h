#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "framework/entities/controllers/SceneObjectLookup.h"
#include "framework/entities/controllers/SceneObjectReleaser.h"
#include "framework/entities/core/BlueprintCreatorLookup.h"
#include "framework/entities/core/BlueprintLookup.h"
#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "tests/framework/entities/EntityTestControllers.h"

namespace core::testing {

// The four live worlds, answered by DimensionsUtility, with Game current; every hook is cleared after
// the test, so no test sees another's worlds.
class LiveDimensions : public ::testing::Test {
 protected:
  void SetUp() override {
    LifecycleEvents().clear();
    Install(DimensionName::Application, application);
    Install(DimensionName::AppTemp, appTemp);
    Install(DimensionName::Game, game);
    Install(DimensionName::GameTemp, gameTemp);
    Dimension::SetCurrent(game);
  }
  void TearDown() override {
    DimensionsUtility::ClearSources();
    // Clears both the current and the remembered dimension.
    Dimension::SetCurrent(nullptr);
    Dimension::SetTempDimension(nullptr);
    BlueprintLookup::SetFinder(nullptr);
    BlueprintCreatorLookup::SetFinder(nullptr);
    SceneObjectLookup::SetFinder(nullptr);
    SceneObjectReleaser::SetReleaser(nullptr);
  }


 public:
  // Makes the slot answer the dimension the pointer holds at the moment of asking.
  static void Install(DimensionName name, const std::shared_ptr<Dimension>& dimension) {
    DimensionsUtility::SetSource(name, [&dimension] { return dimension; });
  }

  std::shared_ptr<Dimension> application = std::make_shared<Dimension>(DimensionName::Application);
  std::shared_ptr<Dimension> appTemp = std::make_shared<Dimension>(DimensionName::AppTemp);
  std::shared_ptr<Dimension> game = std::make_shared<Dimension>(DimensionName::Game);
  std::shared_ptr<Dimension> gameTemp = std::make_shared<Dimension>(DimensionName::GameTemp);
};

}  // namespace core::testing
