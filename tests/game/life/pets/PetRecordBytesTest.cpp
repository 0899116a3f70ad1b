#include <gtest/gtest.h>

#include "game/life/pets/PetStatusComponent.h"
#include "tests/support/RecordBytes.h"

namespace project::testing {
namespace {

using testsupport::Bytes;

// Written from the byte table by hand: alias 20069, the event id (7-bit length, UTF-8), the yearly
// limit and this year's count (int32 little-endian), then the upkeep status as one byte.
TEST(PetRecordBytesTest, TheStatusKeepsItsEventItsCountAndItsUpkeep) {
  PetStatusComponent status;
  status.petGameEventId = "Pur";
  status.maxPetEventsPerYear = 2;
  status.currentNumberOfPetEvents = 0x0103;
  status.upkeepStatus = PetUpkeepStatus::GoingToDie;
  const Bytes bytes = {0x65, 0x4E, 3, 'P', 'u', 'r', 2, 0, 0, 0, 0x03, 0x01, 0, 0, 2};
  EXPECT_EQ(testsupport::RecordBytes(status), bytes);

  const auto read = testsupport::ReadRecord<PetStatusComponent>({0x65, 0x4E, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1});
  EXPECT_EQ(read->petGameEventId, "");
  EXPECT_EQ(read->maxPetEventsPerYear, 1);
  EXPECT_EQ(read->currentNumberOfPetEvents, 1);
  EXPECT_EQ(read->upkeepStatus, PetUpkeepStatus::OnUpkeep);
  EXPECT_FALSE(read->CanLaunchEvent());
}

}  // namespace
}  // namespace project::testing
