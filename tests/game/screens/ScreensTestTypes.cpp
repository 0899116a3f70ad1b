#include "game/screens/ScreensTypes.h"
#include "game/spine/AppTypes.h"

namespace project {
namespace {

// As the executable starts: every layer's registrars, the screens' last, before anything is used.
const bool registered = [] {
  UseAppTypes();
  UseScreensTypes();
  return true;
}();

}  // namespace
}  // namespace project
