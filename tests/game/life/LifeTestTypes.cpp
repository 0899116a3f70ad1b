#include "game/life/LifeTypes.h"

namespace project::testing {
namespace {

const bool registered = [] {
  UseLifeTypes();
  return true;
}();

}  // namespace
}  // namespace project::testing
