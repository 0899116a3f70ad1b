#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/entities/core/EntityId.h"
#include "framework/foundation/registry/ITypeAlias.h"
#include "framework/foundation/serialization/IBinarySerializable.h"

namespace project {

class GameEffect;

// One applied change: the effect that made it (whose result texts render it), the ids of its target
// and invoker at the time, and the payload, the JSON text of the value the kind handed over.
// Saved body: the effect (its id when shared, else its kind and fields as JSON text), the two ids,
// the payload.
class GameEffectResult final : public virtual core::ITypeAlias, public core::IBinarySerializable {
 public:
  static constexpr core::TypeAlias Alias = core::TypeAlias::GameEffectResult;
  GameEffectResult() = default;
  explicit GameEffectResult(core::BlankTag) {}

  core::TypeAlias GetTypeAlias() const override { return Alias; }

  // A list without results, for the failure paths.
  static std::vector<std::shared_ptr<GameEffectResult>> Fail() { return {}; }

  // The payload read back as T; nothing (T's default) when it does not read as one. A number read as a
  // text gives its digits.
  template <class T>
  T Result() const {
    const nlohmann::json json = Payload();
    try {
      if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_string()) return json.get<std::string>();
        return json.is_null() || json.is_discarded() ? std::string() : json.dump();
      } else {
        return json.get<T>();
      }
    } catch (const nlohmann::json::exception&) {
      return T{};
    }
  }
  nlohmann::json Payload() const;

  void SaveBinary(core::BinaryWriter& writer, core::SerializationContext* context) const override;
  void LoadBinary(core::BinaryReader& reader, core::SerializationContext* context) override;

  std::shared_ptr<GameEffect> gameEffect;
  core::EntityId targetId;
  core::EntityId invokerId;
  std::string result;
};

// The helpers every kind builds its results with.
class GameEffectExtensions {
 public:
  static std::vector<std::shared_ptr<GameEffectResult>> GetResult(GameEffect& effect, const nlohmann::json& value) {
    return {GetResultSingle(effect, value)};
  }
  static std::shared_ptr<GameEffectResult> GetResultSingle(GameEffect& effect, const nlohmann::json& value);
  static std::vector<std::shared_ptr<GameEffectResult>> GetEmptyResult(GameEffect&) { return {}; }
};

}  // namespace project
