/*
 * Pins the saved bytes of a job status record in both directions, for a filled and a default
 * record, and checks that a record cut short is refused.
 */
#include <gtest/gtest.h>

#include "game/life/jobs/JobStatusComponent.h"
#include "platform/core/Exceptions.h"
#include "tests/support/RecordBytes.h"

namespace project::testing {
namespace {

using testsupport::Bytes;
using testsupport::ReadRecord;
using testsupport::RecordBytes;

// Alias 20066, then the status byte and the two turns, int32 little-endian.
TEST(JobRecordBytesTest, StatusAndTurns) {
  JobStatusComponent status;
  status.jobStatus = JobStatus::Promoted;
  status.startedTurn = 3;
  // Four different bytes, so a wrong byte order would show: they are written as 4, 3, 2, 1.
  status.endedTurn = 0x01020304;
  const Bytes bytes = {0x62, 0x4E, 4, 3, 0, 0, 0, 4, 3, 2, 1};
  EXPECT_EQ(RecordBytes(status), bytes);
  const auto read = ReadRecord<JobStatusComponent>(bytes);
  EXPECT_EQ(read->jobStatus, JobStatus::Promoted);
  EXPECT_EQ(read->startedTurn, 3);
  EXPECT_EQ(read->endedTurn, 0x01020304);

  EXPECT_EQ(RecordBytes(JobStatusComponent()), (Bytes{0x62, 0x4E, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  // The last turn has only two of its four bytes, so reading must throw instead of returning a
  // partly filled record.
  EXPECT_THROW(ReadRecord<JobStatusComponent>({0x62, 0x4E, 1, 3, 0, 0, 0, 4, 3}), platform::SerializationException);
}

}  // namespace
}  // namespace project::testing
