/*
 * Turns the school points of the invoking study into levels of the skill it trains. OnCalculate
 * raises the target creature's skill and stores the skill's name and the points, which VerbalText
 * and ResultText read back with checks on their types.
 */
#include "game/events/effects/school/StudySkillGameEffect.h"

#include "framework/entities/controllers/EntityBindingsUtility.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/school/Study.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Creature.h"
#include "game/life/skills/SkillsManager.h"
#include "platform/core/Log.h"

namespace project {

namespace {

// Falls back to the id itself when there is no manager or no such skill, so the card still names
// something.
std::string SkillName(const std::string& skillId) {
  const auto skills = GameManagers::Find<SkillsManager>();
  const auto skill = skills ? skills->GetElementById(skillId) : nullptr;
  return skill ? skill->Name() : skillId;
}

}  // namespace

std::vector<std::shared_ptr<GameEffectResult>> StudySkillGameEffect::OnCalculate() {
  const core::EntityPtr from = Invoker();
  const core::EntityPtr to = Target();
  const auto study = from ? std::dynamic_pointer_cast<Study>(core::EntityBindingsUtility::ExistingMainController(*from)) : nullptr;
  const auto creature = to ? std::dynamic_pointer_cast<Creature>(core::EntityBindingsUtility::ExistingMainController(*to)) : nullptr;
  if (!study || !creature || study->TargetSkillId().empty()) {
    platform::Log::Error("Something went wrong.");
    return GameEffectResult::Fail();
  }
  const std::int32_t points = study->CurrentSchoolPoints();
  creature->AddSkillLevel(study->TargetSkillId(), points);
  // Only the card depends on this test; the points were already passed to AddSkillLevel. With 0
  // points there is no card, with 3 the payload holds 3.
  if (points <= 0) return GameEffectResult::Fail();
  return GameEffectExtensions::GetResult(*this, {{"skillName", SkillName(study->TargetSkillId())}, {"skillPoints", points}});
}

std::string StudySkillGameEffect::IconText(const GameEffectResult&) { return std::string(core::Glyphs::Skill); }

std::string StudySkillGameEffect::VerbalText(const GameEffectResult& result) {
  const nlohmann::json payload = result.Payload();
  // The order of the tests matters: value() throws on a payload that is no object, and the const
  // payload may be indexed only once the key is known to exist.
  return payload.is_object() && payload.value("skillName", nlohmann::json()).is_string() ? payload["skillName"].get<std::string>()
                                                                                         : std::string();
}

std::string StudySkillGameEffect::ResultText(const GameEffectResult& result) {
  const nlohmann::json payload = result.Payload();
  // A missing or non-numeric member becomes null or fails the number test below, and is shown as
  // 0.
  const nlohmann::json points = payload.is_object() ? payload.value("skillPoints", nlohmann::json()) : nlohmann::json();
  return GetNumericResultText(points.is_number() ? points.get<float>() : 0.0f);
}

}  // namespace project
