/*
 * Adds the configured years to the target's TenureComponent, creating it if absent, then announces
 * the change and returns the years as the result shown on the card.
 */
#include "game/events/effects/hero/TenureGameEffect.h"

#include <algorithm>
#include <limits>

#include "framework/entities/messages/EcsReactiveExtensions.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/ui/text/Glyphs.h"
#include "game/life/SharedWords.h"
#include "game/life/creatures/TenureComponent.h"

namespace project {

std::vector<std::shared_ptr<GameEffectResult>> TenureGameEffect::OnCalculate() {
  // Not null here: Calculate has resolved the target and holds it during this call.
  const auto target = Target();
  const auto tenure = target->GetOrAdd<TenureComponent>();
  // Summed in 64 bits and then clamped, so the total cannot wrap: 2147483000 plus 1000 is
  // 2147484000, stored as 2147483647.
  tenure->tenure = static_cast<std::int32_t>(std::clamp<std::int64_t>(static_cast<std::int64_t>(tenure->tenure) + value,
                                                                      std::numeric_limits<std::int32_t>::min(),
                                                                      std::numeric_limits<std::int32_t>::max()));
  // Published after the write, so that listeners read the new tenure.
  core::EcsReactiveExtensions::PublishChanged(tenure, *target);
  return GameEffectExtensions::GetResult(*this, value);
}

std::string TenureGameEffect::IconText(const GameEffectResult&) { return std::string(core::Glyphs::Tenure); }

std::string TenureGameEffect::VerbalText(const GameEffectResult&) {
  const auto keys = SharedWords::Keys();
  return keys ? keys->GeneralTenure() : std::string();
}

std::string TenureGameEffect::ResultText(const GameEffectResult& result) {
  return GetNumericResultText(static_cast<float>(result.Result<std::int32_t>()));
}

}  // namespace project
