#pragma once

#include <memory>

namespace core {

// A controller finished initializing. Travels on the message broker of its entity's dimension, which
// keys messages by class, so it needs no alias.
template <class T>
struct Initialized {
  std::shared_ptr<T> inited;
};

}  // namespace core
