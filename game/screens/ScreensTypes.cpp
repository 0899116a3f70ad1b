/*
 * Ties the component classes of the game's screens to string names. UseScreensTypes does not add
 * the kinds itself: it hands SceneComponentKinds two registrar functions, one private to this file
 * and one for the finance kinds, and the private one fills the table it is given when it is
 * called. The framework's UI types are set up first, and the notification screen is told to serve
 * game events last. A new component listed here needs both its header among the includes and an
 * Add line.
 */
#include "game/screens/ScreensTypes.h"

#include "framework/ui/UiTypes.h"
#include "game/screens/Hills.h"
#include "game/screens/LoadingPanel.h"
#include "game/screens/creation/AvatarsDemoUiElement.h"
#include "game/screens/creation/HeroGenerationScreen.h"
#include "game/screens/elements/ScaleTransition.h"
#include "game/screens/buffs/ActionButtonCard.h"
#include "game/screens/buffs/BuffDetailsPanel.h"
#include "game/screens/buffs/FreeTextPanel.h"
#include "game/screens/education/EducationScreen.h"
#include "game/screens/education/EducationTitlePanel.h"
#include "game/screens/education/SchoolDetailsPanel.h"
#include "game/screens/education/StudyCard.h"
#include "game/screens/education/StudyDetailsPanel.h"
#include "game/screens/events/ExpectedGameEffectCard.h"
#include "game/screens/events/ExpectedGameEffectsGroup.h"
#include "game/screens/events/GameEffectCard.h"
#include "game/screens/events/GameEffectsGroup.h"
#include "game/screens/events/GameEventPanel.h"
#include "game/screens/events/OutcomeButton.h"
#include "game/screens/finance/FinanceKinds.h"
#include "game/screens/hero/BuffCard.h"
#include "game/screens/households/HouseholdVariantCard.h"
#include "game/screens/households/HouseholdVariantDetailsPanel.h"
#include "game/screens/households/HouseholdsListPanel.h"
#include "game/screens/households/HouseholdsScreen.h"
#include "game/screens/households/HouseholdsTitlePanel.h"
#include "game/screens/hero/HeroDetailedInfoScreen.h"
#include "game/screens/hero/HeroShortInfoScreen.h"
#include "game/screens/hero/SkillCard.h"
#include "game/screens/hero/SkillsTab.h"
#include "game/screens/interactions/GameEventCard.h"
#include "game/screens/interactions/InteractionsPanel.h"
#include "game/screens/main/MainScreen.h"
#include "game/screens/main/ReservedExpansesCard.h"
#include "game/screens/main/SummaryScreen.h"
#include "game/screens/menu/GdprScreen.h"
#include "game/screens/menu/StartMenuScreen.h"
#include "game/screens/notifications/NotificationsScreen.h"
#include "game/screens/possessions/InventoryPanel.h"
#include "game/screens/possessions/ItemCard.h"
#include "game/screens/possessions/ItemDetailsPanel.h"
#include "game/screens/possessions/PossessionsScreen.h"
#include "game/screens/possessions/PossessionsTitlePanel.h"
#include "game/screens/possessions/ShopEntryCard.h"
#include "game/screens/possessions/ShopItemDetailsPanel.h"
#include "game/screens/possessions/ShopPanel.h"
#include "game/screens/possessions/ShopPetDetailsPanel.h"
#include "game/screens/relations/NpcCard.h"
#include "game/screens/relations/NpcDetailsPanel.h"
#include "game/screens/relations/RelationsScreen.h"
#include "game/screens/results/ResultsScreen.h"
#include "game/screens/results/ResultsTitlePanel.h"
#include "game/screens/results/StatisticsListPanel.h"
#include "game/screens/settings/AndroidPGSSignInButton.h"
#include "game/screens/settings/AndroidSettingsPanel.h"
#include "game/screens/settings/IOSSettingsPanel.h"
#include "game/screens/settings/SettingsPanel.h"
#include "game/screens/settings/SettingsScreen.h"
#include "game/screens/splash/LoadGameScene.h"
#include "game/screens/splash/LoadGameSceneV2.h"
#include "game/screens/tech/DraftFpsCounter.h"
#include "game/screens/tech/TechButton.h"
#include "game/screens/tech/TechUi.h"
#include "game/screens/techmessage/TechMessageScreen.h"
#include "platform/engine/assets/SceneComponentKinds.h"

namespace project {

namespace {

// The class is a template argument and the name a plain string, so the compiler cannot notice when
// the two disagree. In this list each name repeats its class exactly: Hills is added as "Hills".
// Renaming a class leaves its string as it was, so the registered name changes only if the string
// is edited too.
void RegisterScreensSceneComponents(platform::SceneComponentKinds& kinds) {
  // LoadGameScene and LoadGameSceneV2 are added under separate names, so the two kinds exist side
  // by side and neither stands in for the other.
  kinds.Add<LoadGameScene>("LoadGameScene");
  kinds.Add<LoadGameSceneV2>("LoadGameSceneV2");
  // LoadingPanel and Hills both clone through their copy constructors: the panel passes on its
  // references and caption, Hills its two colours but not the painted texture.
  kinds.Add<LoadingPanel>("LoadingPanel");
  kinds.Add<Hills>("Hills");
  kinds.Add<GdprScreen>("GdprScreen");
  kinds.Add<StartMenuScreen>("StartMenuScreen");
  kinds.Add<ScaleTransition>("ScaleTransition");
  kinds.Add<TechUi>("TechUi");
  kinds.Add<TechButton>("TechButton");
  kinds.Add<DraftFpsCounter>("DraftFpsCounter");
  // Adding this kind does not by itself connect the screen to the game events; the ServeGameEvents
  // call in UseScreensTypes is a separate step.
  kinds.Add<NotificationsScreen>("NotificationsScreen");
  kinds.Add<GameEventPanel>("GameEventPanel");
  kinds.Add<OutcomeButton>("OutcomeButton");
  kinds.Add<GameEffectsGroup>("GameEffectsGroup");
  kinds.Add<GameEffectCard>("GameEffectCard");
  kinds.Add<ExpectedGameEffectsGroup>("ExpectedGameEffectsGroup");
  kinds.Add<ExpectedGameEffectCard>("ExpectedGameEffectCard");
  kinds.Add<MainScreen>("MainScreen");
  kinds.Add<SummaryScreen>("SummaryScreen");
  kinds.Add<ReservedExpansesCard>("ReservedExpansesCard");
  kinds.Add<HeroShortInfoScreen>("HeroShortInfoScreen");
  kinds.Add<HeroDetailedInfoScreen>("HeroDetailedInfoScreen");
  kinds.Add<SkillCard>("SkillCard");
  kinds.Add<BuffCard>("BuffCard");
  kinds.Add<SkillsTab>("SkillsTab");
  kinds.Add<HeroGenerationScreen>("HeroGenerationScreen");
  kinds.Add<AvatarsDemoUiElement>("AvatarsDemoUiElement");
  kinds.Add<TechMessageScreen>("TechMessageScreen");
  kinds.Add<EducationScreen>("EducationScreen");
  kinds.Add<EducationTitlePanel>("EducationTitlePanel");
  kinds.Add<SchoolDetailsPanel>("SchoolDetailsPanel");
  kinds.Add<StudyCard>("StudyCard");
  kinds.Add<StudyDetailsPanel>("StudyDetailsPanel");
  kinds.Add<HouseholdsScreen>("HouseholdsScreen");
  kinds.Add<HouseholdsTitlePanel>("HouseholdsTitlePanel");
  kinds.Add<HouseholdsListPanel>("HouseholdsListPanel");
  kinds.Add<HouseholdVariantCard>("HouseholdVariantCard");
  kinds.Add<HouseholdVariantDetailsPanel>("HouseholdVariantDetailsPanel");
  kinds.Add<RelationsScreen>("RelationsScreen");
  kinds.Add<NpcCard>("NpcCard");
  kinds.Add<NpcDetailsPanel>("NpcDetailsPanel");
  kinds.Add<InteractionsPanel>("InteractionsPanel");
  // A different kind from GameEventPanel, despite the similar name; swapping the two strings would
  // still compile.
  kinds.Add<GameEventCard>("GameEventCard");
  kinds.Add<ResultsScreen>("ResultsScreen");
  kinds.Add<ResultsTitlePanel>("ResultsTitlePanel");
  kinds.Add<StatisticsListPanel>("StatisticsListPanel");
  kinds.Add<SettingsPanel>("SettingsPanel");
  kinds.Add<SettingsScreen>("SettingsScreen");
  // The Android and iOS components are added without a preprocessor condition, so their headers
  // have to compile on every platform this file is built for.
  kinds.Add<AndroidSettingsPanel>("AndroidSettingsPanel");
  kinds.Add<AndroidPGSSignInButton>("AndroidPGSSignInButton");
  kinds.Add<IOSSettingsPanel>("IOSSettingsPanel");
  kinds.Add<PossessionsScreen>("PossessionsScreen");
  kinds.Add<PossessionsTitlePanel>("PossessionsTitlePanel");
  kinds.Add<InventoryPanel>("InventoryPanel");
  kinds.Add<ItemCard>("ItemCard");
  kinds.Add<ShopPanel>("ShopPanel");
  kinds.Add<ShopEntryCard>("ShopEntryCard");
  kinds.Add<ItemDetailsPanel>("ItemDetailsPanel");
  kinds.Add<ShopItemDetailsPanel>("ShopItemDetailsPanel");
  kinds.Add<ShopPetDetailsPanel>("ShopPetDetailsPanel");
  kinds.Add<BuffDetailsPanel>("BuffDetailsPanel");
  kinds.Add<FreeTextPanel>("FreeTextPanel");
  // Its scene fields are "button" and "text"; the caption and action come at show time from an
  // ActionButtonCardElement.
  kinds.Add<ActionButtonCard>("ActionButtonCard");
}

}  // namespace

void UseScreensTypes() {
  core::UseUiTypes();
  // Passes the function's address rather than calling it. The function sits in an unnamed
  // namespace, so other files cannot name it and can reach it only through this pointer.
  platform::SceneComponentKinds::AddRegistrar(&RegisterScreensSceneComponents);
  // The finance kinds are not in the list above; they have a registrar of their own, so a new
  // finance component belongs there.
  platform::SceneComponentKinds::AddRegistrar(&RegisterFinanceKinds);
  // A static call, so it needs no NotificationsScreen object to exist yet.
  NotificationsScreen::ServeGameEvents();
}

}  // namespace project
