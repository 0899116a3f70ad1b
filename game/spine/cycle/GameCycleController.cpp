#include "game/spine/cycle/GameCycleController.h"

#include <string>

#include "framework/services/dimensions/InitMainControllersForEntityTypes.h"
#include "framework/services/dimensions/SetCurrentDimension.h"
#include "framework/services/saves/ISaveMeta.h"
#include "game/spine/startup/ReplaceWithStates.h"
#include "platform/core/Log.h"

namespace project {

void GameCycleController::NewGame() { platform::Log::Info("New game requested"); }

void GameCycleController::HotLoadGame(const std::shared_ptr<core::ISaveMeta>& save) {
  if (!save) {
    platform::Log::Info("Continue requested without a save");
    return;
  }
  platform::Log::Info("Continue requested from a save of version " + std::to_string(save->Version()));
}

core::StackStatePtr GameCycleController::InitGameMainControllers(bool isFirstInit) {
  return std::make_shared<ReplaceWithStates>("InitGameMainControllers", [isFirstInit] {
    using core::TypeAlias;
    std::vector<core::StackStatePtr> states = {
        std::make_shared<core::SetCurrentDimension>(core::DimensionName::Game),
        std::make_shared<core::InitMainControllersForEntityTypes>(
            true, std::vector<TypeAlias>{TypeAlias::SessionController, TypeAlias::RaceManager, TypeAlias::AvatarsManager,
                                         TypeAlias::CreaturesManager, TypeAlias::RelationsManager, TypeAlias::HobbiesManager,
                                         TypeAlias::BodyTypeManager, TypeAlias::SexOrientationsManager, TypeAlias::LightAndDarkness,
                                         TypeAlias::GameEventsManager, TypeAlias::TurnsManager, TypeAlias::SkillsManager,
                                         TypeAlias::JobsManager, TypeAlias::ItemsManager, TypeAlias::ShopsManager, TypeAlias::School,
                                         TypeAlias::Courses, TypeAlias::ProblemsManager}),
        std::make_shared<core::InitMainControllersForEntityTypes>(false, std::vector<TypeAlias>{TypeAlias::StatModifier}),
    };
    if (!isFirstInit)
      states.push_back(std::make_shared<core::InitMainControllersForEntityTypes>(true, std::vector<TypeAlias>{TypeAlias::Hero, TypeAlias::Npc}));
    states.push_back(std::make_shared<core::InitMainControllersForEntityTypes>(
        false, std::vector<TypeAlias>{TypeAlias::GameEventInstance, TypeAlias::Buff, TypeAlias::Household, TypeAlias::Pet, TypeAlias::Item}));
    return states;
  });
}

}  // namespace project
