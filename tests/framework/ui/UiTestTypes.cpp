/*
 * Registers the journalling test components during static initialization, before main, so that
 * JSON templates can name them as kinds; a test binary just has to link this in.
 */
#include "framework/ui/UiTypes.h"
#include "platform/engine/assets/SceneComponentKinds.h"
#include "tests/framework/ui/UiTestElements.h"

namespace core::testing {

namespace {

void RegisterUiTestKinds(platform::SceneComponentKinds& kinds) {
  kinds.Add<JournalElement>("JournalElement");
  kinds.Add<JournalHandler>("JournalHandler");
  kinds.Add<JournalRoot>("JournalRoot");
  kinds.Add<JournalTransition>("JournalTransition");
  kinds.Add<JournalEffect>("JournalEffect");
}

const bool registered = [] {
  UseUiTypes();
  platform::SceneComponentKinds::AddRegistrar(&RegisterUiTestKinds);
  return true;
}();

}  // namespace
}  // namespace core::testing
