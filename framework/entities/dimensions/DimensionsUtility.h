#pragma once

#include <functional>
#include <memory>

#include "framework/foundation/registry/DimensionName.h"

namespace platform {
class MessageBroker;
}

namespace core {

class Dimension;
class Entity;

// Leads from a dimension name to the live dimension and to the message broker that serves it. The roots
// that own the dimensions install a source per name: the application state for Application and AppTemp,
// the running game state for Game and GameTemp; the application root the application's broker for the
// first two, the game root the running game's broker for the other two. Test never answers.
class DimensionsUtility {
 public:
  using Source = std::function<std::shared_ptr<Dimension>()>;
  using BrokerSource = std::function<std::shared_ptr<platform::MessageBroker>()>;

  // An empty source withdraws the name's dimension (the game state that held it is gone).
  static void SetSource(DimensionName name, Source source);
  // An empty source withdraws the name's broker. Names other than the four worlds raise
  // ArgumentOutOfRangeException "Нет MessageBroker для этого измерения".
  static void SetBrokerSource(DimensionName name, BrokerSource source);
  // Withdraws every source, of dimensions and of brokers.
  static void ClearSources();

  // Nothing for Test. A name of the four worlds without a live dimension raises InvalidOperationException;
  // any other name raises ArgumentException "Нет Dimension для – {0}".
  static std::shared_ptr<Dimension> GetDimension(DimensionName name);
  static std::shared_ptr<Dimension> GetDimension(const Entity& entity);
  // As GetDimension, but a name without a dimension (Test) raises InvalidOperationException too.
  static std::shared_ptr<Dimension> RequireDimension(const Entity& entity);

  // A clone of the entity added to the named dimension (its name, a new guid), without any controller;
  // an initialization record in the copy is marked first-time, so the copy runs the created path.
  // The entity's own dimension logs "Нельзя скопировать {0} в {1}, исходная сущность уже там" and
  // gives nothing.
  static std::shared_ptr<Entity> CopyToDimension(const Entity& entity, DimensionName name);

  // The broker of one of the four worlds; a name without an installed broker raises
  // InvalidOperationException, any other name ArgumentOutOfRangeException for "dimensionName" with
  // "Нет MessageBroker для этого измерения".
  static std::shared_ptr<platform::MessageBroker> GetDimensionBroker(DimensionName name);
  static std::shared_ptr<platform::MessageBroker> GetDimensionBroker(const Entity& entity);
};

}  // namespace core
