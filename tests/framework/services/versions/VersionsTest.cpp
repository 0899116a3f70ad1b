/*
 * Checks the three-part version number: its packed integer form, its text, its saved bytes and how
 * the controller compares it with the version of a save. The controller reads the parts from the
 * project's version asset during Initialize, which has to come before Version.
 */
#include <gtest/gtest.h>

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinarySerializerRuntime.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "framework/services/versions/VersionComponent.h"
#include "framework/services/versions/VersionsController.h"
#include "platform/core/Exceptions.h"
#include "tests/framework/services/AssetWorld.h"

namespace core::testing {
namespace {

using nlohmann::json;

// The integer is major * 10000 + minor * 100 + build, so 1, 2, 3 gives 10203. Each part takes one
// unsigned byte, so 255 reads back as 255 and not as -1.
TEST(VersionComponentTest, SavesThreeBytesAndPrintsWithDashes) {
  const VersionComponent version(1, 2, 3);
  EXPECT_EQ(version.AppVersion(), 10203);
  EXPECT_EQ(version.ToString(), "1-2-3");
  BinaryWriter writer;
  version.SaveBinary(writer, nullptr);
  EXPECT_EQ(writer.Bytes(), (std::vector<std::uint8_t>{1, 2, 3}));

  const auto copy = std::dynamic_pointer_cast<VersionComponent>(version.Clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->AppVersion(), 10203);

  const std::vector<std::uint8_t> high{255, 0, 7};
  BinaryReader reader(high);
  VersionComponent read;
  read.LoadBinary(reader, nullptr);
  EXPECT_EQ(read.major, 255);
  EXPECT_EQ(read.build, 7);
}

class VersionsControllerTest : public AssetWorld {};

TEST_F(VersionsControllerTest, ReadsTheVersionAsset) {
  Start(Database({{{"assetId", "ProjectVersion"}, {"assetLoadType", "Project"}, {"type", "core::ProjectVersion"},
                   {"assetLabels", {"Unique"}}, {"asset", {{"major", 1}, {"minor", 2}, {"build", 3}}}}}));
  VersionsController controller;
  EXPECT_THROW(controller.Version(), platform::InvalidOperationException);
  EXPECT_EQ(&controller.Initialize(), &controller);
  EXPECT_EQ(controller.Version(), 10203);
  EXPECT_EQ(controller.GetVersionComponent()->ToString(), "1-2-3");
  // A save of the same or a lower version is accepted: 10203 and 10202 pass, while 10300, from a
  // later minor version, is refused.
  EXPECT_TRUE(controller.IsCompatibleSaveVersion(10203));
  EXPECT_TRUE(controller.IsCompatibleSaveVersion(10202));
  EXPECT_FALSE(controller.IsCompatibleSaveVersion(10300));
}

// A missing asset stops Initialize with an exception and leaves exactly one error in the log.
TEST_F(VersionsControllerTest, WithoutTheAssetTheStartFails) {
  Start(Database({}));
  VersionsController controller;
  EXPECT_THROW(controller.Initialize(), platform::InvalidOperationException);
  EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace core::testing
