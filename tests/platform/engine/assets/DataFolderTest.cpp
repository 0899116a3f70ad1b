/*
 * Checks which relative locations resolve to a path under a data folder. A temporary tree with
 * real folders and symbolic links is built first, then a table of locations is run against it,
 * because links can only be judged on a real file system.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/assets/DataFolder.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

TEST(DataFolderTest, OnlyLocationsInsideTheDataFolderResolve) {
  testsupport::TempFolder temp;
  const auto data = temp.Path() / "data";
  std::filesystem::create_directories(data / "resources/sub");
  std::filesystem::create_directories(temp.Path() / "data2");
  std::filesystem::create_directories(temp.Path() / "outside");
  std::ofstream(data / "resources/sub/file.json") << "{}";
  std::filesystem::create_directory_symlink(temp.Path() / "outside", data / "resources/out");
  std::filesystem::create_directory_symlink(data / "resources/sub", data / "resources/in");
  // The link's target shares its leading characters with the data folder, so comparing paths as
  // plain text would wrongly accept it.
  std::filesystem::create_directory_symlink(temp.Path() / "data2", data / "resources/sibling");

  const struct {
    std::string location;
    bool resolves;
  } cases[] = {
      {"sub/file.json", true},
      {"sub/missing.json", true},  // resolving does not ask for the file
      {"in/file.json", true},      // a link that stays inside
      {"", false},
      {"/etc/passwd", false},
      {"../resources/sub/file.json", false},
      {"sub/../sub/file.json", false},
      {"sub/..", false},
      {"out/secret.json", false},
      {"sibling/x.json", false},  // "data2" is not inside "data"
      {std::string("sub/file.json\0x", 15), false},
  };
  for (const auto& each : cases) {
    const auto resolved = DataFolder::Resolve(data, "resources", each.location);
    EXPECT_EQ(resolved.has_value(), each.resolves) << each.location;
    if (resolved) {
      // The answer is the joined path with links left as written: "in/file.json" stays under "in"
      // and is not rewritten to "sub".
      EXPECT_EQ(*resolved, data / "resources" / each.location);
    }
  }
  // The folder argument is held to the same rule, even when its ".." leads back into the data
  // folder. An empty folder means the data folder itself.
  EXPECT_FALSE(DataFolder::Resolve(data, "../data", "resources/sub/file.json"));
  EXPECT_TRUE(DataFolder::Resolve(data, "", "resources/sub/file.json"));
}

}  // namespace
}  // namespace platform
