#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "framework/foundation/utilities/TimeSpan.h"
#include "framework/services/statemachine/AppError.h"

namespace core {

class Entity;
class GameState;

// A save the game can compare, read and fall back from: a local file or a platform's cloud copy.
class ISaveMeta {
 public:
  // Exactly one of: the meta entity and the game state with no error, or nothing, nothing and the error.
  using ReadCallback =
      std::function<void(std::shared_ptr<Entity> metaEntity, std::shared_ptr<GameState> gameState, std::optional<AppError> error)>;

  virtual ~ISaveMeta() = default;

  // major * 10000 + minor * 100 + build of the application that wrote the save.
  virtual std::int32_t Version() const = 0;
  virtual bool IsLocal() const = 0;
  virtual bool IsCloud() const = 0;
  virtual bool IsBackup() const = 0;
  // The save is known to be damaged.
  virtual bool HasError() const = 0;
  virtual TimeSpan TotalTimePlayed() const = 0;
  virtual void ReadSaveData(const ReadCallback& callback) const = 0;
};

using SaveMetaPtr = std::shared_ptr<ISaveMeta>;

}  // namespace core
