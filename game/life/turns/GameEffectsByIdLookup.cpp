/*
 * Holds one process-wide calculator and passes effect requests to it; installing another replaces
 * the first.
 */
#include "game/life/turns/GameEffectsByIdLookup.h"

namespace project {

namespace {

GameEffectsByIdLookup::Calculator& Installed() {
  static GameEffectsByIdLookup::Calculator calculator;
  return calculator;
}

}  // namespace

void GameEffectsByIdLookup::SetCalculator(Calculator calculator) { Installed() = std::move(calculator); }

void GameEffectsByIdLookup::Calculate(const std::string& effectId, const core::EntityPtr& invoker) {
  // The test matters because calling an empty std::function throws. Passing an empty calculator to
  // SetCalculator therefore turns effects off.
  if (const Calculator& calculator = Installed()) calculator(effectId, invoker);
}

}  // namespace project
