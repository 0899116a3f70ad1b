#pragma once

#include "tests/support/lifesim/HeadlessWorld.h"

namespace project::lifesim {

// The one headless world on the repository's data of this test program: the asset system reads each
// blueprint once, for every game the tests make.
HeadlessWorld& RepositoryWorld();

}  // namespace project::lifesim
