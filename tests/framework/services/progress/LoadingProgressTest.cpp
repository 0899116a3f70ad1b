/*
 * Checks the loading progress: the rule that it only rises unless forced, the states that move it,
 * and the bytes of its record. The SetLoadingProgressState instances of a sequence all write to
 * one shared ManualProgress, so a value left by one flow is the starting point of the next.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/services/progress/ManualProgress.h"
#include "framework/services/progress/ProgressComponent.h"
#include "framework/services/progress/SetLoadingProgressState.h"
#include "framework/services/statemachine/SequenceSSM.h"
#include "tests/support/RecordBytes.h"

namespace core::testing {
namespace {

TEST(ManualProgressTest, OnlyRisesUnlessForced) {
  ManualProgress progress;
  progress.SetProgress(0.5f, false);
  progress.SetProgress(0.3f, false);
  EXPECT_EQ(progress.Progress(), 0.5f);
  progress.SetProgress(0.5f, false);
  EXPECT_EQ(progress.Progress(), 0.5f);
  progress.SetProgress(0.3f, true);
  EXPECT_EQ(progress.Progress(), 0.3f);
}

TEST(SetLoadingProgressStateTest, FlowsMoveTheOneSharedProgress) {
  const auto& shared = SetLoadingProgressState::GetManualProgress();
  EXPECT_EQ(shared, SetLoadingProgressState::GetManualProgress());
  // The first step is forced, so the result does not depend on what the shared progress held
  // before.
  SequenceSSMPtr startUp = SequenceSSM::CreateAndRun({std::make_shared<SetLoadingProgressState>(SetLoadingProgressState::AppJustStarted, true),
                                                      std::make_shared<SetLoadingProgressState>(SetLoadingProgressState::AppAfterSocial),
                                                      std::make_shared<SetLoadingProgressState>(SetLoadingProgressState::AppFinished)});
  // The sequence has already finished when CreateAndRun returns, so the value can be read at once.
  EXPECT_TRUE(startUp->IsCompleted());
  EXPECT_EQ(shared->Progress(), 0.95f);
  SequenceSSM::CreateAndRun({std::make_shared<SetLoadingProgressState>(SetLoadingProgressState::GameRemoteStarts)});
  EXPECT_EQ(shared->Progress(), 0.95f) << "a lower value without force leaves the bar";
  SequenceSSM::CreateAndRun({std::make_shared<SetLoadingProgressState>(SetLoadingProgressState::GameRemoteStarts, true)});
  EXPECT_EQ(shared->Progress(), 0.25f) << "the forced first value of a flow resets it";
}

TEST(ProgressComponentTest, HasItsExactBytes) {
  ProgressComponent component;
  component.progress = 0.5f;
  // Used for writing and for reading, so a change of the format fails even if both directions
  // change together.
  const testsupport::Bytes bytes{0xA6, 0x13, 0x00, 0x00, 0x00, 0x3F};
  EXPECT_EQ(testsupport::RecordBytes(component), bytes);
  EXPECT_EQ(testsupport::ReadRecord<ProgressComponent>(bytes)->progress, 0.5f);
}

}  // namespace
}  // namespace core::testing
