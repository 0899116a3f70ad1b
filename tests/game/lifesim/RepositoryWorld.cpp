#include "tests/game/lifesim/RepositoryWorld.h"

#include <memory>

#include <gtest/gtest.h>

namespace project::lifesim {

namespace {

// Made at the first use, gone with the test program's environment.
class RepositoryWorldEnvironment final : public ::testing::Environment {
 public:
  void TearDown() override { world.reset(); }
  std::unique_ptr<HeadlessWorld> world;
};

RepositoryWorldEnvironment* const environment =
    static_cast<RepositoryWorldEnvironment*>(::testing::AddGlobalTestEnvironment(new RepositoryWorldEnvironment));

}  // namespace

HeadlessWorld& RepositoryWorld() {
  if (!environment->world) environment->world = std::make_unique<HeadlessWorld>(LIFESIM_DATA_DIR);
  return *environment->world;
}

}  // namespace project::lifesim
