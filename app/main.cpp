#include <cstdio>

#include "framework/foundation/registry/TypeUtilities.h"
#include "game/spine/App.h"

int main() {
  // Building the registry first makes a duplicate alias fail at start-up rather than mid-game.
  core::TypeUtilities::Registry();
  const int version = project::App::Version();
  std::printf("LifeSim %d.%d.%d\n", version / 10000, version / 100 % 100, version % 100);
  return 0;
}
