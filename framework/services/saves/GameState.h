#pragma once

#include <memory>

#include "framework/foundation/serialization/IBinarySerializable.h"

namespace core {

class Dimension;

// The state of one game: its saved Game dimension and its unsaved GameTemp dimension. Saved as the
// Game dimension, one tagged record; a read one comes with a new, empty GameTemp. The game's root
// holds the running one; saves carry it behind their meta entity.
class GameState final : public IBinarySerializable {
 public:
  static constexpr TypeAlias Alias = TypeAlias::GameState;

  GameState();
  explicit GameState(BlankTag) {}

  const std::shared_ptr<Dimension>& General() const { return general; }
  const std::shared_ptr<Dimension>& Temp() const { return temp; }

  TypeAlias GetTypeAlias() const override { return Alias; }
  void SaveBinary(BinaryWriter& writer, SerializationContext* context) const override;
  // A first record that is not a dimension raises InvalidCastException.
  void LoadBinary(BinaryReader& reader, SerializationContext* context) override;

  std::shared_ptr<Dimension> general;
  std::shared_ptr<Dimension> temp;
};

}  // namespace core
