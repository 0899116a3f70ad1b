/*
 * Registers the components of the finance screen under the names by which templates refer to them.
 */
#include "game/screens/finance/FinanceKinds.h"

#include "game/screens/finance/CurrentJobWindow.h"
#include "game/screens/finance/FinanceScreen.h"
#include "game/screens/finance/FinanceTitleWindow.h"
#include "game/screens/finance/FindJobDetailsPanel.h"
#include "game/screens/finance/FindJobListPanel.h"
#include "game/screens/finance/VacancyCard.h"
#include "platform/engine/assets/SceneComponentKinds.h"

namespace project {

void RegisterFinanceKinds(platform::SceneComponentKinds& kinds) {
  // The names are separate strings, so renaming a class does not change them; a new component of
  // this screen needs its own line here.
  kinds.Add<FinanceScreen>("FinanceScreen");
  kinds.Add<FinanceTitleWindow>("FinanceTitleWindow");
  kinds.Add<CurrentJobWindow>("CurrentJobWindow");
  kinds.Add<FindJobListPanel>("FindJobListPanel");
  kinds.Add<VacancyCard>("VacancyCard");
  kinds.Add<FindJobDetailsPanel>("FindJobDetailsPanel");
}

}  // namespace project
