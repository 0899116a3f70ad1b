/*
 * Pairs state names with hashes by index, so a search by hash finds a position in one list and
 * reads the other there.
 */
#include "framework/foundation/utilities/AnimationStatesConfig.h"

#include <algorithm>

#include "platform/core/AnimatorStateHash.h"

namespace core {

const std::vector<std::int32_t>& AnimationStatesConfig::StatesHashes() {
  // Only the lengths are compared, so a name changed in place keeps its old hash until
  // CalculateHashes runs.
  if (s.size() != statesNames.size()) CalculateHashes();
  return s;
}

void AnimationStatesConfig::CalculateHashes() {
  std::vector<std::int32_t> hashes;
  hashes.reserve(statesNames.size());
  for (const std::string& name : statesNames) hashes.push_back(platform::AnimatorStateHash::Of(name));
  s = std::move(hashes);
}

std::string AnimationStatesConfig::GetStateNameByHash(std::int32_t hash) {
  const std::vector<std::int32_t>& hashes = StatesHashes();
  const auto found = std::find(hashes.begin(), hashes.end(), hash);
  return found == hashes.end() ? std::string() : statesNames[static_cast<std::size_t>(found - hashes.begin())];
}

void AnimationStatesConfig::Order() {
  std::sort(statesNames.begin(), statesNames.end());
  // Sorting keeps the length, so StatesHashes alone would not notice that the pairs no longer
  // match.
  CalculateHashes();
}

}  // namespace core
