/*
 * Holds the shared random range in a function-local static, built on first use, so draws during
 * static initialisation also find one.
 */
#include "platform/core/EngineRandom.h"

#include "platform/core/RandomRange.h"

namespace platform {

std::shared_ptr<IRandomRange>& EngineRandom::Current() {
  static std::shared_ptr<IRandomRange> current = std::make_shared<RandomRange>();
  return current;
}

IRandomRange& EngineRandom::Range() { return *Current(); }

void EngineRandom::Set(std::shared_ptr<IRandomRange> range) {
  // Null never reaches the holder, so Range can dereference it unchecked.
  Current() = range ? std::move(range) : std::make_shared<RandomRange>();
}

}  // namespace platform
