/*
 * Stores the new body type in the target's component, announces the change and returns the type's
 * display name, which ResultText later shows. The icon and verbal texts do not depend on the
 * result.
 */
#include "game/events/effects/traits/BodyTypeGameEffect.h"

#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/text/Glyphs.h"
#include "game/life/GameManagers.h"
#include "game/life/SharedWords.h"
#include "game/life/traits/BodyType.h"
#include "game/life/traits/BodyTypeComponent.h"
#include "game/life/traits/BodyTypeManager.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> BodyTypeGameEffect::OnCalculate() {
  const auto target = Target();
  const auto component = target->GetOrAdd<BodyTypeComponent>();
  component->bodyTypeKind = bodyType;
  // Published after the kind is stored, so a listener that reads the component finds the new
  // value.
  core::EcsReactiveExtensions::PublishChanged(component, *target);
  const auto manager = GameManagers::Find<BodyTypeManager>();
  // The lookup only feeds the text: without a manager or a matching entry the body type is changed
  // all the same.
  const auto found = manager ? manager->GetBodyType(bodyType) : nullptr;
  return GameEffectExtensions::GetResult(*this, found ? found->Name() : std::string());
}

std::string BodyTypeGameEffect::IconText(const GameEffectResult&) { return std::string(core::Glyphs::BodyType); }

std::string BodyTypeGameEffect::VerbalText(const GameEffectResult&) {
  const auto keys = SharedWords::Keys();
  return keys ? keys->BodyType() : std::string();
}

}  // namespace project
