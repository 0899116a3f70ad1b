#pragma once

#include <memory>

namespace core {

class Dimension;

// A dimension given at construction, or the one current the first time it is asked for, kept from
// then on: a state built without a dimension works on the dimension current when it is entered.
class DimensionOrCurrent {
 public:
  explicit DimensionOrCurrent(std::shared_ptr<Dimension> dimension = nullptr) : dimension(std::move(dimension)) {}

  const std::shared_ptr<Dimension>& Get();

 private:
  std::shared_ptr<Dimension> dimension;
};

}  // namespace core
