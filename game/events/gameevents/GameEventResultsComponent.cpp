/*
 * Turns effect results into one JSON string and back. Saving writes each effect through its
 * RecordSlot next to the two entity ids and the payload text. Loading checks the shape at every
 * level, so a damaged part costs only itself: a bad id becomes the default id, and an entry that
 * is not an object is skipped.
 */
#include "game/events/gameevents/GameEventResultsComponent.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "framework/foundation/serialization/BinaryReader.h"
#include "framework/foundation/serialization/BinaryWriter.h"
#include "game/events/effects/GameEffect.h"
#include "game/life/records/RecordSlot.h"

namespace project {

namespace {

nlohmann::json IdJson(const core::EntityId& id) {
  return {{"guid", id.guid}, {"dimension", static_cast<int>(id.dimensionName)}};
}

core::EntityId IdFrom(const nlohmann::json& json) {
  if (!json.is_object()) return {};
  const auto guid = json.find("guid");
  const auto dimension = json.find("dimension");
  if (guid == json.end() || dimension == json.end() || !guid->is_number_integer() || !dimension->is_number_integer()) return {};
  const auto guidValue = guid->get<std::int64_t>();
  const auto dimensionValue = dimension->get<std::int64_t>();
  // The range is checked before the casts, which would otherwise wrap: a dimension of 256 would
  // turn into 0 in a byte and name another entity. Such a value gives the default id instead.
  if (guidValue < INT32_MIN || guidValue > INT32_MAX || dimensionValue < 0 || dimensionValue > 255) return {};
  return core::EntityId(static_cast<std::int32_t>(guidValue), static_cast<core::DimensionName>(dimensionValue));
}

}  // namespace

void GameEventResultsComponent::SaveBinary(core::BinaryWriter& writer, core::SerializationContext*) const {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& result : results) {
    // Empty pointers are left out, so the loaded list can be shorter than the one in memory.
    if (!result) continue;
    nlohmann::json effect = nlohmann::json::object();
    RecordSlot<GameEffect>(result->gameEffect).WriteJsonFields(effect);
    list.push_back({{"gameEffect", effect},
                    {"targetId", IdJson(result->targetId)},
                    {"invokerId", IdJson(result->invokerId)},
                    {"result", result->result}});
  }
  writer.WriteString(nlohmann::json{{"results", list}}.dump());
}

void GameEventResultsComponent::LoadBinary(core::BinaryReader& reader, core::SerializationContext*) {
  results.clear();
  // With exceptions turned off, unreadable text parses to a discarded value, which fails the
  // is_object test below. The old results are gone by then, so the list ends up empty.
  const nlohmann::json json = nlohmann::json::parse(reader.ReadString(), nullptr, false);
  if (!json.is_object() || !json.contains("results") || !json["results"].is_array()) return;
  for (const auto& entry : json["results"]) {
    if (!entry.is_object()) continue;
    auto result = std::make_shared<GameEffectResult>();
    const auto effect = entry.find("gameEffect");
    if (effect != entry.end() && effect->is_object() && !effect->empty())
      result->gameEffect = RecordSlot<GameEffect>::ReadFile(*effect, "saved game event results");
    // A missing key yields a null JSON value, which IdFrom turns into the default id.
    result->targetId = IdFrom(entry.value("targetId", nlohmann::json()));
    result->invokerId = IdFrom(entry.value("invokerId", nlohmann::json()));
    const auto payload = entry.find("result");
    if (payload != entry.end() && payload->is_string()) result->result = payload->get<std::string>();
    results.push_back(std::move(result));
  }
}

}  // namespace project
