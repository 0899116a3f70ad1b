/*
 * Stores the new orientation in the target's component, announces the change and then looks up its
 * display name. The name depends on the target's gender as well, so this effect needs a second
 * component that is read but not added.
 */
#include "game/events/effects/traits/SexOrientationGameEffect.h"

#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/text/Glyphs.h"
#include "game/life/GameManagers.h"
#include "game/life/SharedWords.h"
#include "game/life/creatures/GenderComponent.h"
#include "game/life/social/SexOrientationComponent.h"
#include "game/life/social/SexOrientationsManager.h"
#include "platform/core/Log.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> SexOrientationGameEffect::OnCalculate() {
  const auto target = Target();
  const auto component = target->GetOrAdd<SexOrientationComponent>();
  component->sexOrientation = sexOrientation;
  // Comes before the gender check, so listeners hear of the change even when no name can be shown.
  core::EcsReactiveExtensions::PublishChanged(component, *target);
  const auto gender = target->GetShared<GenderComponent>();
  if (!gender) {
    platform::Log::Error("Something went wrong");
    // Fail concerns only the result; the orientation set above is not rolled back.
    return GameEffectResult::Fail();
  }
  const auto orientations = GameManagers::Find<SexOrientationsManager>();
  // Without a manager the effect still succeeds, with an empty name.
  return GameEffectExtensions::GetResult(*this, orientations ? orientations->Name(sexOrientation, gender->gender) : std::string());
}

std::string SexOrientationGameEffect::IconText(const GameEffectResult&) { return std::string(core::Glyphs::SexOrientation); }

std::string SexOrientationGameEffect::VerbalText(const GameEffectResult&) {
  const auto keys = SharedWords::Keys();
  return keys ? keys->SexOrientation() : std::string();
}

}  // namespace project
