/*
 * Pins the packing of a version into one ordered number and the save compatibility rule that
 * compares such numbers.
 */
#include "framework/foundation/utilities/VersionNumber.h"

#include <gtest/gtest.h>

#include "framework/foundation/utilities/ProjectVersion.h"

namespace core {
namespace {

TEST(VersionNumberTest, NumbersOrderVersionsByMajorMinorBuild) {
  EXPECT_EQ(ProjectVersion(1, 0, 0).AppVersion(), 10000);
  // 1 * 10000 + 2 * 100 + 3 gives 10203.
  EXPECT_EQ(ProjectVersion(1, 2, 3).AppVersion(), 10203);
  EXPECT_EQ(ProjectVersion(ProjectVersion::MaxMajor, ProjectVersion::MaxMinor, ProjectVersion::MaxBuild).AppVersion(),
            109999);
  EXPECT_LT(VersionNumber::Of(1, 99, 99), VersionNumber::Of(2, 0, 0));
  EXPECT_LT(VersionNumber::Of(1, 2, 99), VersionNumber::Of(1, 3, 0));
}

TEST(VersionNumberTest, SavesOfTheSameOrAnOlderVersionAreCompatible) {
  EXPECT_TRUE(VersionNumber::IsCompatibleSaveVersion(10203, 10203));
  // The running version comes first and the save's second: 10300 may read a save of 10203.
  EXPECT_TRUE(VersionNumber::IsCompatibleSaveVersion(10300, 10203));
  EXPECT_FALSE(VersionNumber::IsCompatibleSaveVersion(10202, 10203));
}

}  // namespace
}  // namespace core
