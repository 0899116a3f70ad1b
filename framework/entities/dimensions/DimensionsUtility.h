#pragma once

#include <functional>
#include <memory>

#include "framework/foundation/registry/DimensionName.h"

namespace core {

class Dimension;
class Entity;

// Leads from a dimension name to the live dimension. The roots that own the dimensions install a
// source per name: the application state for Application and AppTemp, the running game state for Game
// and GameTemp. Test never answers.
class DimensionsUtility {
 public:
  using Source = std::function<std::shared_ptr<Dimension>()>;

  // An empty source withdraws the name's dimension (the game state that held it is gone).
  static void SetSource(DimensionName name, Source source);
  // Withdraws every source.
  static void ClearSources();

  // Nothing for Test. A name of the four worlds without a live dimension raises InvalidOperationException;
  // any other name raises ArgumentException "Нет Dimension для – {0}".
  static std::shared_ptr<Dimension> GetDimension(DimensionName name);
  static std::shared_ptr<Dimension> GetDimension(const Entity& entity);
  // As GetDimension, but a name without a dimension (Test) raises InvalidOperationException too.
  static std::shared_ptr<Dimension> RequireDimension(const Entity& entity);
};

}  // namespace core
