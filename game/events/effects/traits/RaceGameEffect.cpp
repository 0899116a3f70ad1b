/*
 * Stores the new race id in the target's component, announces the change and returns the race's
 * display name for ResultText. The icon and verbal texts do not depend on the result.
 */
#include "game/events/effects/traits/RaceGameEffect.h"

#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/text/Glyphs.h"
#include "game/life/GameManagers.h"
#include "game/life/SharedWords.h"
#include "game/life/races/Race.h"
#include "game/life/races/RaceComponent.h"
#include "game/life/races/RaceManager.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> RaceGameEffect::OnCalculate() {
  const auto target = Target();
  const auto component = target->GetOrAdd<RaceComponent>();
  component->SetRaceId(raceId);
  // Has to follow SetRaceId, so that listeners reading the component see the new race.
  core::EcsReactiveExtensions::PublishChanged(component, *target);
  const auto races = GameManagers::Find<RaceManager>();
  const auto race = races ? races->GetRace(raceId) : nullptr;
  return GameEffectExtensions::GetResult(*this, race ? race->Name() : std::string());
}

std::string RaceGameEffect::IconText(const GameEffectResult&) { return std::string(core::Glyphs::Race); }

std::string RaceGameEffect::VerbalText(const GameEffectResult&) {
  const auto keys = SharedWords::Keys();
  return keys ? keys->Race() : std::string();
}

void RaceGameEffect::CheckData(std::vector<std::string>& problems) const {
  GameEffect::CheckData(problems);
  // OnCalculate stores the id without asking whether the catalog knows it, so an empty one is
  // reported here, when the data is checked.
  if (raceId.empty()) problems.push_back("no raceId");
}

}  // namespace project
