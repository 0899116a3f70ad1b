/*
 * Tests one stat of the target, its current value or one of its limits, against optional bounds
 * that can be relative to the hero's same stat. ValueOf reads either kind of stat into a common
 * form for both entities. The text methods describe the condition for display, and OnLoaded tidies
 * the bounds they and the test use.
 */
#include "game/events/restrictions/prerequisites/StatPrerequisite.h"

#include <optional>

#include "framework/foundation/utilities/KiloNumbers.h"
#include "framework/services/localization/CommonLocalizationKeys.h"
#include "framework/services/stats/FloatStat.h"
#include "framework/services/stats/IntStat.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/restrictions/RestrictionCandidates.h"
#include "game/life/SharedWords.h"
#include "platform/core/Log.h"

namespace project {

namespace {

// A stat's number as a float, with its original kind kept so that float and integer stats are not
// compared with each other.
struct StatValue {
  bool isFloat = false;
  float value = 0;
};

// Nothing is returned when the component cannot be had or is neither a float nor an integer stat.
std::optional<StatValue> ValueOf(core::Entity& entity, core::TypeAlias alias, StatValueType type) {
  core::ComponentPtr component;
  try {
    // Must be asked before GetOrAddComponent, after which a new component could not be told from
    // an old one. Only a stat created here gets OnAfterCreated.
    const bool present = entity.HasInstanceComponent(alias);
    component = entity.GetOrAddComponent(alias);
    if (!present)
      if (auto created = std::dynamic_pointer_cast<core::StatComponent>(component)) created->OnAfterCreated(entity);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (const auto stat = std::dynamic_pointer_cast<core::FloatStat>(component)) {
    switch (type) {
      case StatValueType::Current:
        return StatValue{true, stat->Current()};
      case StatValueType::Min:
        return StatValue{true, stat->Min()};
      case StatValueType::Max:
        return StatValue{true, stat->Max()};
    }
    // Reached only when the type is none of the three listed values; the stat then counts as 0.
    return StatValue{true, 0};
  }
  if (const auto stat = std::dynamic_pointer_cast<core::IntStat>(component)) {
    switch (type) {
      case StatValueType::Current:
        return StatValue{false, static_cast<float>(stat->Current())};
      case StatValueType::Min:
        return StatValue{false, static_cast<float>(stat->Min())};
      case StatValueType::Max:
        return StatValue{false, static_cast<float>(stat->Max())};
    }
    return StatValue{false, 0};
  }
  return std::nullopt;
}

}  // namespace

bool StatPrerequisite::IsAcceptable(core::Entity& target) {
  const auto value = ValueOf(target, targetStatAlias, valueType);
  if (!value) {
    platform::Log::Error("Something went wrong.");
    return false;
  }
  float low = min;
  float high = max;
  if (isRestrictFromHeroStat) {
    const auto hero = RestrictionCandidates::Hero();
    const auto heroValue = hero ? ValueOf(*hero, targetStatAlias, valueType) : std::nullopt;
    // Without a hero, or when the two stats differ in kind, the test fails.
    if (!heroValue || heroValue->isFloat != value->isFloat) {
      platform::Log::Error("Something went wrong");
      return false;
    }
    // The bounds become offsets from the hero's value: with min -10, max 5 and a hero at 50, the
    // target needs 40 to 55.
    low += heroValue->value;
    high += heroValue->value;
  }
  // A bound that is switched off is skipped, so with both off every readable stat passes.
  return (!restrictMin || value->value >= low) && (!restrictMax || value->value <= high);
}

std::string StatPrerequisite::IconText() { return core::Glyphs::GetGlyphByTypeAlias(targetStatAlias); }

std::string StatPrerequisite::VerbalText() {
  const auto keys = SharedWords::Keys();
  if (!keys) return {};
  std::string text = keys->GetTextByTypeAlias(targetStatAlias);
  if (valueType == StatValueType::Min) text += " (" + keys->Min() + ")";
  if (valueType == StatValueType::Max) text += " (" + keys->Max() + ")";
  return text;
}

// Both bounds give two numbers joined by an en dash, min alone gives the bare number, and max
// alone is prefixed with "<".
std::string StatPrerequisite::ValueText() {
  if (restrictMin) {
    std::string text = core::KiloNumbers::KiloFormat(min);
    if (restrictMax) text += "\u2013" + core::KiloNumbers::KiloFormat(max);
    return text;
  }
  if (restrictMax) return "<" + core::KiloNumbers::KiloFormat(max);
  platform::Log::Error("Something went wrong");
  return "0";
}

void StatPrerequisite::OnLoaded(std::string_view origin) {
  Prerequisite::OnLoaded(origin);
  // A bound that is switched off is cleared, so leftover numbers in the data have no effect.
  if (!restrictMin) min = 0;
  if (!restrictMax) max = 0;
  // A reversed range collapses onto its minimum: 8 to 3 becomes 8 to 8.
  if (restrictMin && restrictMax && min > max) max = min;
}

void StatPrerequisite::VisitRecordFields(platform::JsonFieldVisitor& visitor) {
  visitor.Field("targetStatAlias", targetStatAlias);
  visitor.Field("valueType", valueType);
  visitor.Field("isRestrictFromHeroStat", isRestrictFromHeroStat);
  visitor.Field("restrictMin", restrictMin);
  visitor.Field("min", min);
  visitor.Field("restrictMax", restrictMax);
  visitor.Field("max", max);
}

}  // namespace project
