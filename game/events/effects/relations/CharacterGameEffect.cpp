/*
 * Draws a random number of new characters, has the hero's relations controller create each one,
 * and returns a card per character made. The names are fixed in a JSON payload during OnCalculate,
 * and the text methods only read them back through Member. CheckData reports designer data that
 * the draw could not use properly.
 */
#include "game/events/effects/relations/CharacterGameEffect.h"

#include "framework/foundation/utilities/ArrayExtensions.h"
#include "framework/ui/text/Glyphs.h"
#include "game/events/validation/BlueprintIds.h"
#include "game/life/GameManagers.h"
#include "game/life/creatures/Creature.h"
#include "game/life/creatures/Hero.h"
#include "game/life/relations/Relation.h"
#include "game/life/relations/RelationsController.h"
#include "platform/core/EngineRandom.h"
#include "platform/core/Log.h"

namespace project {

namespace {

// Gives an empty string when the payload is no object, the member is absent or it is not a string,
// so a malformed result shows blank text.
std::string Member(const GameEffectResult& result, const char* name) {
  const nlohmann::json payload = result.Payload();
  if (!payload.is_object()) return {};
  const auto found = payload.find(name);
  return found != payload.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::vector<std::shared_ptr<GameEffectResult>> CharacterGameEffect::OnCalculate() {
  std::vector<std::shared_ptr<GameEffectResult>> results;
  const auto hero = GameManagers::Find<Hero>();
  const auto relations = hero ? hero->Relations() : nullptr;
  if (!relations) {
    platform::Log::Error("Something went wrong");
    return results;
  }
  // Leaves quietly, without a log line: the draw needs at least one entry and a range that is not
  // reversed.
  if (infos.empty() || maxChars < minChars) return results;
  // The + 1 lets maxChars itself be drawn: with 1 and 3 the call is Range(1, 4), for 1, 2 or 3
  // characters.
  const int count = platform::EngineRandom::Range().Range(minChars, maxChars + 1);
  for (int i = 0; i < count; ++i) {
    // Each turn draws from the full list, so one entry can be picked several times.
    const RelationAndWeightInfo picked =
        core::ArrayExtensions::RandomElementByWeight(infos, [](const RelationAndWeightInfo& info) { return info.weight; });
    const auto character = relations->CreateAndInitCharacter(picked.relationInfo);
    if (!character) continue;
    // Looked up after creation, since the relation's name depends on the new character's gender;
    // with no relation the name is empty.
    const auto relation = relations->GetRelation(*character);
    results.push_back(GameEffectExtensions::GetResultSingle(
        *this, nlohmann::json{{"characterName", character->FullName()},
                              {"relationName", relation ? relation->Name(character->GetGender()) : std::string()}}));
  }
  return results;
}

std::string CharacterGameEffect::IconText(const GameEffectResult&) { return std::string(core::Glyphs::NPC); }
std::string CharacterGameEffect::VerbalText(const GameEffectResult& result) { return Member(result, "characterName"); }
std::string CharacterGameEffect::ResultText(const GameEffectResult& result) { return Member(result, "relationName"); }

// Adds a message for every fault found instead of stopping at the first, with the entry's index
// where one entry is to blame.
void CharacterGameEffect::CheckData(std::vector<std::string>& problems) const {
  GameEffect::CheckData(problems);
  if (minChars > maxChars) problems.push_back("minChars " + std::to_string(minChars) + " above maxChars " + std::to_string(maxChars));
  if (minChars < 0) problems.push_back("minChars " + std::to_string(minChars) + " below 0");
  if (infos.empty()) problems.push_back("infos lists no character");
  long long total = 0;
  for (std::size_t i = 0; i < infos.size(); ++i) {
    const std::string at = "infos[" + std::to_string(i) + "]: ";
    if (infos[i].weight < 0) problems.push_back(at + "a negative weight " + std::to_string(infos[i].weight));
    // Negative weights count as 0, so they cannot cancel valid ones: -5 and 3 give a total of 3
    // and one message, about the negative weight. The 64-bit total keeps large weights from
    // overflowing.
    total += infos[i].weight > 0 ? infos[i].weight : 0;
    if (std::string problem = BlueprintIds::TypeProblem(infos[i].relationInfo.characterId, core::TypeAlias::None, ""); !problem.empty())
      problems.push_back(at + problem);
    if (std::string problem = BlueprintIds::TypeProblem(infos[i].relationInfo.relationId, core::TypeAlias::Relation, "relation kind"); !problem.empty())
      problems.push_back(at + problem);
  }
  if (!infos.empty() && total <= 0) problems.push_back("the weights do not sum above 0");
}

}  // namespace project
