#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "framework/services/saves/ISaveMeta.h"
#include "framework/foundation/utilities/TimeSpan.h"

namespace core {

class Entity;
class GameState;

// The one reader of save bytes, local or cloud: [header, meta entity, GameState]. Save bytes are
// outside input, so every read is bounded and damage of any kind (a cut, flipped bits, a wrong alias,
// bytes after the last record) raises, never reads out of range.
class SaveDataReader {
 public:
  struct MetaInfo {
    std::shared_ptr<Entity> entity;
    std::int32_t version = 0;
    TimeSpan totalTimePlayed;
  };

  // The meta entity behind the header, whatever follows it; raises when there is none.
  static std::shared_ptr<Entity> ReadMetaEntity(std::span<const std::uint8_t> bytes);
  // The meta entity behind the header, with its version and total time played; raises when the
  // bytes hold no such entity or it lacks either component.
  static MetaInfo ReadMeta(std::span<const std::uint8_t> bytes);
  // The meta entity and the game state; raises on any damage.
  static std::pair<std::shared_ptr<Entity>, std::shared_ptr<GameState>> ReadSave(std::span<const std::uint8_t> bytes);

  // The save's answer to ReadSaveData once it is known to exist and to have a readable meta: 102
  // ("Current v{0}; Save v{1}") when it is newer than the running application, 103 (no text) when
  // it cannot be read, else the two records.
  static void Answer(std::span<const std::uint8_t> bytes, std::int32_t saveVersion, const ISaveMeta::ReadCallback& callback);
};

}  // namespace core
