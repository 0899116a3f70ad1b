/*
 * Runs one configured effect: Calculate resolves the target from the invoker, draws against the
 * probability and hands over to the kind's OnCalculate, which reads both entities back through
 * Target and Invoker. Both are kept as weak references on the record itself, so they hold only
 * until the next calculation. The text methods here are placeholders for kinds to override, and
 * GetNumericResultText is the shared format for signed amounts.
 */
#include "game/events/effects/GameEffect.h"

#include <cmath>

#include "framework/entities/dimensions/Dimension.h"
#include "framework/entities/dimensions/DimensionsUtility.h"
#include "framework/entities/references/EntityReferenceUtility.h"
#include "framework/foundation/registry/TypeAliasNames.h"
#include "framework/foundation/utilities/KiloNumbers.h"
#include "framework/ui/text/Glyphs.h"
#include "framework/ui/text/RichTextHelper.h"
#include "game/events/outcomes/ChanceRoll.h"
#include "platform/core/EngineRandom.h"
#include "platform/core/Log.h"

namespace project {

namespace {

core::EntityPtr FirstOfType(core::TypeAlias alias) {
  const auto game = core::DimensionsUtility::GetDimension(core::DimensionName::Game);
  if (!game) return nullptr;
  const auto entities = game->GetEntitiesByType(alias);
  return entities.empty() ? nullptr : entities.front();
}

std::string Question() { return std::string(core::Glyphs::Question); }

}  // namespace

std::vector<std::shared_ptr<GameEffectResult>> GameEffect::Calculate(const core::EntityPtr& invokerEntity) {
  // Set before the target is resolved, since GetEntityByTypeAlias reads it.
  invoker = invokerEntity;
  // This local strong reference keeps the target alive through OnCalculate, as the member is only
  // weak.
  const core::EntityPtr resolved = GetEntityByTypeAlias(targetAlias);
  target = resolved;
  if (!resolved) {
    const auto name = core::NameOfTypeAlias(targetAlias);
    platform::Log::Error("Target cannot be found for " + (name ? std::string(*name) : std::to_string(static_cast<int>(targetAlias))));
    return {};
  }
  // Drawn even for a certain effect, so the sequence of draws does not depend on the data.
  const float draw = platform::EngineRandom::Range().Range(0.0f, 1.0f);
  // A draw equal to the probability still passes, so 1 lets every draw through; with 0.25 a draw
  // of 0.3 gives no result.
  if (draw > probability) return {};
  return OnCalculate();
}

core::EntityPtr GameEffect::GetEntityByTypeAlias(core::TypeAlias alias) const {
  const core::EntityPtr from = invoker.lock();
  switch (alias) {
    case core::TypeAlias::Invoker:
      return from;
    case core::TypeAlias::Hero:
    case core::TypeAlias::LightAndDarkness:
      return FirstOfType(alias);
    default:
      // A null invoker, or one already destroyed, gives null here, which Calculate reports as a
      // missing target.
      return from ? core::EntityReferenceUtility::GetRef(*from, alias) : nullptr;
  }
}

std::string GameEffect::GetNumericResultText(float value) {
  const std::string number = core::KiloNumbers::KiloFormat(value);
  // Two negated comparisons, so that NaN takes the uncoloured path together with zero.
  if (!(value > 0) && !(value < 0)) return number;
  const auto helper = core::RichTextHelper::Instance();
  const core::RichTextHelper fallback;
  const core::RichTextHelper& colours = helper ? *helper : fallback;
  if (value > 0) return colours.GreenPositiveColorTag() + "+" + number + std::string(core::RichTextHelper::ColorCloseTag);
  return colours.RedNegativeColorTag() + number + std::string(core::RichTextHelper::ColorCloseTag);
}

std::string GameEffect::ExpectedIconText() { return Question(); }
std::string GameEffect::ExpectedVerbalText() { return "???"; }
std::string GameEffect::ExpectedResultText() { return "???"; }
std::string GameEffect::IconText(const GameEffectResult&) { return Question(); }
std::string GameEffect::VerbalText(const GameEffectResult&) { return "???"; }
std::string GameEffect::ResultText(const GameEffectResult&) { return "???"; }

void GameEffect::CheckData(std::vector<std::string>& problems) const {
  ChanceRoll::CheckChance("probability", probability, problems);
}

// Final, so a kind adds its fields through VisitEffectFields and cannot drop the shared two.
void GameEffect::VisitRecordFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("targetAlias", targetAlias);
  visitor.Field("probability", probability);
  VisitEffectFields(visitor);
}

}  // namespace project
