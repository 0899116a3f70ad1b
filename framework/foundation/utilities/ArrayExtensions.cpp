/*
 * Holds the process-wide generator behind the shuffles, and the log messages that the weighted
 * pick in the header calls.
 */
#include "framework/foundation/utilities/ArrayExtensions.h"

#include "platform/core/Log.h"
#include "platform/core/RandomRange.h"

namespace core {

namespace {

std::shared_ptr<platform::IRandomRange>& CurrentGenerator() {
  static std::shared_ptr<platform::IRandomRange> generator = std::make_shared<platform::RandomRange>();
  return generator;
}

}  // namespace

platform::IRandomRange& ArrayExtensions::Generator() { return *CurrentGenerator(); }

void ArrayExtensions::SetGenerator(std::shared_ptr<platform::IRandomRange> generator) {
  // A reference got from Generator() earlier may dangle once the generator is replaced.
  CurrentGenerator() = generator ? std::move(generator) : std::make_shared<platform::RandomRange>();
}

void ArrayExtensions::LogNegativeWeight(const std::string& elementText) {
  platform::Log::Error(fmt::format("Вес {} меньше 0, так нельзя", elementText));
}

// Reached when no running sum meets the draw; the last sum repeats the total's additions, so a
// draw up to the total is met.
void ArrayExtensions::LogWeightedPickMissed() {
  platform::Log::Error("Не нашли рандомный элемент по весу, хотя он должен быть");
}

}  // namespace core
