#include "game/screens/ScreensTypes.h"

#include "framework/ui/UiTypes.h"
#include "game/screens/Hills.h"
#include "game/screens/LoadingPanel.h"
#include "game/screens/elements/ScaleTransition.h"
#include "game/screens/events/ExpectedGameEffectCard.h"
#include "game/screens/events/ExpectedGameEffectsGroup.h"
#include "game/screens/events/GameEffectCard.h"
#include "game/screens/events/GameEffectsGroup.h"
#include "game/screens/events/GameEventPanel.h"
#include "game/screens/events/OutcomeButton.h"
#include "game/screens/menu/GdprScreen.h"
#include "game/screens/menu/StartMenuScreen.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "game/screens/splash/LoadGameScene.h"
#include "game/screens/splash/LoadGameSceneV2.h"
#include "game/screens/tech/DraftFpsCounter.h"
#include "game/screens/tech/TechButton.h"
#include "game/screens/tech/TechUi.h"
#include "platform/engine/assets/SceneComponentKinds.h"

namespace project {

namespace {

void RegisterScreensSceneComponents(platform::SceneComponentKinds& kinds) {
  kinds.Add<LoadGameScene>("LoadGameScene");
  kinds.Add<LoadGameSceneV2>("LoadGameSceneV2");
  kinds.Add<LoadingPanel>("LoadingPanel");
  kinds.Add<Hills>("Hills");
  kinds.Add<GdprScreen>("GdprScreen");
  kinds.Add<StartMenuScreen>("StartMenuScreen");
  kinds.Add<ScaleTransition>("ScaleTransition");
  kinds.Add<TechUi>("TechUi");
  kinds.Add<TechButton>("TechButton");
  kinds.Add<DraftFpsCounter>("DraftFpsCounter");
  kinds.Add<NotificationsScreen>("NotificationsScreen");
  kinds.Add<GameEventPanel>("GameEventPanel");
  kinds.Add<OutcomeButton>("OutcomeButton");
  kinds.Add<GameEffectsGroup>("GameEffectsGroup");
  kinds.Add<GameEffectCard>("GameEffectCard");
  kinds.Add<ExpectedGameEffectsGroup>("ExpectedGameEffectsGroup");
  kinds.Add<ExpectedGameEffectCard>("ExpectedGameEffectCard");
}

}  // namespace

void UseScreensTypes() {
  core::UseUiTypes();
  platform::SceneComponentKinds::AddRegistrar(&RegisterScreensSceneComponents);
  NotificationsScreen::ServeGameEvents();
}

}  // namespace project
