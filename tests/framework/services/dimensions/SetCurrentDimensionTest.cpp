/*
 * Runs a sequence that sets the current dimension twice and checks that each step takes effect
 * when it is entered, using the dimension registered under its name.
 */
#include "framework/services/dimensions/SetCurrentDimension.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/services/statemachine/ActionState.h"
#include "framework/services/statemachine/SequenceSSM.h"

namespace core::testing {
namespace {

TEST(SetCurrentDimensionTest, MakesTheLiveDimensionCurrentWhenEntered) {
  auto appTemp = std::make_shared<Dimension>(DimensionName::AppTemp);
  auto application = std::make_shared<Dimension>(DimensionName::Application);
  DimensionsUtility::SetSource(DimensionName::AppTemp, [appTemp] { return appTemp; });
  DimensionsUtility::SetSource(DimensionName::Application, [application] { return application; });

  // After the run only the last dimension can be observed, so an action between the two steps
  // records the first.
  std::shared_ptr<Dimension> currentBetween;
  SequenceSSMPtr machine = SequenceSSM::CreateAndRun(
      {std::make_shared<SetCurrentDimension>(DimensionName::AppTemp),
       std::make_shared<ActionState>([&] { currentBetween = Dimension::Current(); }),
       std::make_shared<SetCurrentDimension>(DimensionName::Application)});
  EXPECT_TRUE(machine->IsCompleted());
  EXPECT_EQ(currentBetween, appTemp);
  EXPECT_EQ(Dimension::Current(), application);

  // Sources and the current dimension are global. With no fixture to reset them, the test does so
  // itself.
  DimensionsUtility::ClearSources();
  Dimension::SetCurrent(nullptr);
}

}  // namespace
}  // namespace core::testing
